// The build settings: content/settings.json, with single keys overridden by a file of the user's.
// The packaged file decides which keys exist and what type each has.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Settings {
public:
    using List = std::vector<std::string>;

    // Both throw std::runtime_error, with one line that says what is wrong.
    explicit Settings(std::string_view defaults_json);
    void Override(std::string_view json);

    // Asking for an unknown key or the wrong type is a programming error, and throws.
    [[nodiscard]] bool Get_Flag(const std::string& key) const { return std::get<bool>(_values.at(key)); }
    [[nodiscard]] const std::string& Get_Text(const std::string& key) const {
        return std::get<std::string>(_values.at(key));
    }
    [[nodiscard]] const List& Get_List(const std::string& key) const { return std::get<List>(_values.at(key)); }

private:
    using Values = std::map<std::string, std::variant<bool, std::string, List>>;

    static Values Parse(std::string_view json);

    Values _values;
};

} // namespace platform
