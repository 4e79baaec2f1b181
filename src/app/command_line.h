// A program's options: "--name value", "--name=value" and plain flags.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Command_Line {
public:
    using Names = std::initializer_list<std::string_view>;

    // Throws std::runtime_error for an unknown option or a missing value.
    Command_Line(const std::vector<std::string>& arguments, Names with_value, Names flags);

    [[nodiscard]] bool Has(std::string_view name) const { return _values.contains(name); }
    [[nodiscard]] std::optional<std::string> Get(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace app
