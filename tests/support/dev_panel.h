// Reads and works the developer panel through what its view would see. A row is named by the captions
// that lead to it, such as {"Time", "Clock"}; closed folds on the way are opened.
#pragma once

#include "devpanel/master_dev.h"
#include "support/fake_phone.h"
#include "support/views.h"

namespace fake {

class Dev_Panel {
public:
    using Path = std::vector<std::string>;

    explicit Dev_Panel(Phone& phone) : _phone(phone) {}

    // Call it before the app starts.
    void List_Device() { _phone.settings.Override(R"({"developer_devices":[")" + _phone.device.id + "\"]}"); }
    [[nodiscard]] settee::Master_Dev& Master() const { return _phone.Get<settee::Master_Dev>(); }
    void Send(std::string_view command) const { Master().Try_Canvas_Click(command); }

    [[nodiscard]] engine::Bindable& Row(const Path& path) const {
        engine::Bindable* row = nullptr;
        for (const std::string& caption : path) {
            const auto inside = Inside(row);
            const auto found = std::ranges::find(inside, caption, Caption_Of);
            row = found != inside.end() ? *found : throw std::logic_error("the panel has no row " + caption);
        }
        return row != nullptr ? *row : throw std::logic_error("a row is named by a path of captions");
    }
    [[nodiscard]] std::string Value(const Path& path) const { return Shown<std::string>(Row(path), "value"); }
    [[nodiscard]] engine::Color Color(const Path& path) const { return Shown<engine::Color>(Row(path), "color"); }

    // Of the rows directly inside, without the bare rows of buttons.
    [[nodiscard]] std::vector<std::string> Captions(const Path& path) const {
        std::vector<std::string> captions;
        std::ranges::transform(Inside(&Row(path)), std::back_inserter(captions), Caption_Of);
        std::erase(captions, "");
        return captions;
    }

    // A button of the row, or of a bare row of buttons directly inside it.
    [[nodiscard]] engine::Bindable& Button(const Path& path, const std::string& command,
                                           const std::string& caption = {}) const {
        auto rows = Inside(&Row(path));
        std::erase_if(rows, [](auto* row) { return !Caption_Of(row).empty(); });
        rows.push_back(&Row(path));
        for (engine::Bindable* row : rows) {
            for (const auto& button : Shown<Items>(*row, "buttons")) {
                if (Shown<std::string>(*button, "command") == command &&
                    (caption.empty() || Caption_Of(button.get()) == caption)) {
                    return *button;
                }
            }
        }
        throw std::logic_error("the row has no button " + command);
    }
    void Tap(const Path& path, const std::string& command, const std::string& caption = {}) const {
        Button(path, command, caption).Receive("command", command);
    }

private:
    using Items = std::vector<std::shared_ptr<engine::Bindable>>;

    static std::string Caption_Of(engine::Bindable* row) { return Shown<std::string>(*row, "caption"); }

    // The groups, for no parent.
    [[nodiscard]] std::vector<engine::Bindable*> Inside(engine::Bindable* parent) const {
        if (parent && !Shown<bool>(*parent, "extended")) {
            parent->Receive("command", Shown<std::string>(*parent, "command"));
        }
        const auto rows = Shown<Items>(Master(), "rows");
        const int depth = parent ? Shown<int>(*parent, "depth") + 1 : 0;
        std::vector<engine::Bindable*> inside;
        auto row = parent ? std::ranges::find(rows, parent, &Items::value_type::get) + 1 : rows.begin();
        for (; row != rows.end() && Shown<int>(**row, "depth") >= depth; ++row) {
            if (Shown<int>(**row, "depth") == depth) {
                inside.push_back(row->get());
            }
        }
        return inside;
    }

    Phone& _phone;
};

} // namespace fake
