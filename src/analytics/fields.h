// The properties of one event, written as `{{"Key", value}, ...}` and joined with `+`.
// The C++ type of a value decides the kind it is sent as.
#pragma once

#include "platform/analytics.h"

#include <initializer_list>

namespace settee::analytics {

struct Field {
    Field(std::string_view name, std::string_view text) : key(name), value(std::string(text)) {}
    template <class T>
    requires(!std::is_convertible_v<T, std::string_view>) Field(std::string_view name, const T& other)
        : key(name), value(other) {}

    std::string_view key;
    platform::Analytics_Value value;
};

class Fields {
public:
    Fields(std::initializer_list<Field> fields) {
        for (const auto& field : fields) {
            _properties.emplace(field.key, field.value);
        }
    }

    friend Fields operator+(Fields left, Fields right) {
        left._properties.merge(right._properties);
        return left;
    }

    [[nodiscard]] const platform::Analytics_Properties& Get() const { return _properties; }

private:
    platform::Analytics_Properties _properties;
};

} // namespace settee::analytics
