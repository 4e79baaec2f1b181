// The store of one kind of record. The named stores derive from it and add only their own lookups.
// A lookup answers the first match, enabled or not, or null; callers test it with Is_Usable.
#pragma once

#include "records/record.h"
#include "stores/store.h"

#include <algorithm>

namespace settee {

template <class Record> class Database : public Store {
public:
    using Info = Record;

    explicit Database(engine::World& world, std::string_view kind = Record::Kind().name) : Store(world, kind) {}

    // The live list; whoever changes it saves afterwards.
    [[nodiscard]] virtual List<Record>& Get_List_Info() { return lst_Info; }

    [[nodiscard]] Shared<Record> Get_Info_ViaID(int id) const {
        return Find([id](const Record& info) { return info.int_ID == id; });
    }

    // Each incoming record goes to the end of the list, in place of the first one with its id.
    virtual void Try_File_Override_RemoteConfiguration(List<Record> incoming) {
        if (incoming.empty()) {
            return;
        }
        for (Shared<Record>& info : incoming) {
            if (const auto old = std::ranges::find(lst_Info, info->int_ID, &Record::int_ID); old != lst_Info.end()) {
                lst_Info.erase(old);
            }
            lst_Info.push_back(std::move(info));
        }
        Save_File();
        On_Records_Changed();
    }

    bool Try_File_Override_Json(std::string_view text) final {
        List<Record> incoming;
        const bool is_sound = Parse_Override(text, List_Ref(incoming));
        Try_File_Override_RemoteConfiguration(std::move(incoming));
        return is_sound;
    }

    [[nodiscard]] List_Ref Get_Records() final { return List_Ref(Get_List_Info()); }

    // Ascending by display priority, or by priority for the kinds that have that. Ties keep their order.
    static void Sort_Info_ViaPriority(List<Record>& list) {
        if constexpr (requires { &Record::int_Priority; }) {
            std::ranges::stable_sort(list, {}, &Record::int_Priority);
        } else {
            std::ranges::stable_sort(list, {}, &Record::int_Display_Priority);
        }
    }

protected:
    [[nodiscard]] Shared<Record> Find(const auto& matches) const {
        for (const Shared<Record>& info : lst_Info) {
            if (matches(*info)) {
                return info;
            }
        }
        return nullptr;
    }

    // A new list, in the store's order.
    [[nodiscard]] List<Record> Select(const auto& matches) const {
        List<Record> selected;
        for (const Shared<Record>& info : lst_Info) {
            if (matches(*info)) {
                selected.push_back(info);
            }
        }
        return selected;
    }

    [[nodiscard]] List<Record> Select_Sorted(const auto& matches) const {
        List<Record> selected = Select(matches);
        Sort_Info_ViaPriority(selected);
        return selected;
    }

    // Reorders the store's own list; the next save writes that order.
    List<Record>& Sort_In_Place() {
        Sort_Info_ViaPriority(lst_Info);
        return lst_Info;
    }

    List<Record> lst_Info;

private:
    [[nodiscard]] List_Ref Get_Stored() final { return List_Ref(lst_Info); }
};

} // namespace settee
