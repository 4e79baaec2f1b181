// The product-analytics client. No operation reports an error or blocks a frame.
#pragma once

#include "platform/service.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using Analytics_Value = std::variant<std::string, int, float, bool, std::vector<std::string>, std::vector<int>>;
using Analytics_Properties = std::map<std::string, Analytics_Value, std::less<>>;

class Analytics : public Service {
public:
    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool Is_Initialized() const = 0;
    // Events already queued keep the token they were tracked with.
    virtual void Set_Token(std::string_view token) = 0;
    virtual void Identify(std::string_view user_id) = 0;

    // Adds the super properties as they stand, and "$duration" when the event's timer runs.
    virtual void Track(std::string_view name, Analytics_Properties properties) = 0;
    virtual void Start_Timer(std::string_view name) = 0;
    virtual void Clear_Timer(std::string_view name) = 0;

    // Whether super properties that were kept from an earlier run were found damaged at the start,
    // and so are gone. A missing store of them is no loss: it is that of a first start.
    [[nodiscard]] virtual bool Has_Lost_Super_Properties() const = 0;
    virtual void Register(std::string_view key, Analytics_Value value) = 0;
    virtual void Unregister(std::string_view key) = 0;
    virtual void Set_User_Property(std::string_view key, Analytics_Value value) = 0;

    virtual void Flush() = 0;
};

} // namespace platform
