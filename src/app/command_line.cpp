/*
 * Turns the arguments into a map from option name to value in one pass, with flags stored under an
 * empty value. Has and Get then only look names up, so a bad command line shows itself in the
 * constructor.
 */
#include "app/command_line.h"

#include <algorithm>
#include <stdexcept>

namespace app {

Command_Line::Command_Line(const std::vector<std::string>& arguments, Names with_value, Names flags) {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (std::ranges::count(flags, *argument) > 0) {
            // Indexing alone creates the entry with an empty string, which is enough for Has; Get
            // returns that empty string for a flag.
            _values[*argument];
            continue;
        }
        // Only the first equals sign splits: "--name=a=b" gives the name "--name" and the value
        // "a=b". Without one, find returns npos and substr yields the whole argument.
        const std::size_t equals = argument->find('=');
        const std::string name = argument->substr(0, equals);
        if (std::ranges::count(with_value, name) == 0) {
            throw std::runtime_error("unknown option \"" + *argument + "\"; --help lists the options");
        }
        std::string& value = _values[name];
        if (equals != std::string::npos) {
            value = argument->substr(equals + 1);
        } else if (argument + 1 != arguments.end()) {
            // Moves the loop on as well, so the value is not read as an option in the next round.
            // It is taken as it stands, even if it begins with dashes.
            value = *++argument;
        }
        // Catches "--name=" as well as a name at the end of the line that has no value yet.
        if (value.empty()) {
            throw std::runtime_error(name + " needs a value");
        }
    }
}

std::optional<std::string> Command_Line::Get(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

} // namespace app
