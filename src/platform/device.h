// Facts about the device, and its screen, keyboard and clipboard.
#pragma once

#include "platform/service.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Pixels, with the origin at the bottom left.
struct Screen_Area {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Screen_Area&) const = default;
};

struct Device_Facts {
    std::string platform;
    std::string model;
    std::string type;
};

class Device : public Service {
public:
    [[nodiscard]] virtual std::string Get_Id() const = 0;
    [[nodiscard]] virtual Device_Facts Get_Facts() const = 0;
    // The language's English name, such as "Polish".
    [[nodiscard]] virtual std::string Get_System_Language() const = 0;
    [[nodiscard]] virtual std::string Get_Decimal_Separator() const = 0;

    [[nodiscard]] virtual Screen_Area Get_Screen() const = 0;
    [[nodiscard]] virtual Screen_Area Get_Safe_Area() const = 0;
    [[nodiscard]] virtual std::optional<int> Get_Refresh_Rate() const = 0;
    [[nodiscard]] virtual int Get_Target_Frame_Rate() const = 0;
    virtual void Set_Target_Frame_Rate(int frames_per_second) = 0;
    virtual void Set_Keep_Screen_On(bool keep_on) = 0;

    // 0 while no soft keyboard is shown.
    [[nodiscard]] virtual float Get_Keyboard_Height() const = 0;
    [[nodiscard]] virtual int Get_Touch_Count() const = 0;

    // Answers whether the clipboard now holds the text.
    virtual bool Copy_To_Clipboard(std::string_view text) = 0;
};

} // namespace platform
