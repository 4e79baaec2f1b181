// The desktop as a phone: the window is its screen, and F12 stands for four fingers.
#pragma once

#include "platform/desktop/screen_saver.h"
#include "platform/device.h"

#include <QPointer>
#include <QWindow>

namespace platform::desktop {

class Desktop_Device final : public QObject, public Device {
public:
    Desktop_Device(std::string id, Log& log) : _id(std::move(id)), _screen_saver(log) {}

    void Attach(QWindow& window);
    // A touch counts for at least one frame, however short it was.
    void End_Frame() { _most_touches = _touches; }

    [[nodiscard]] std::string Get_Id() const override { return _id; }
    [[nodiscard]] Device_Facts Get_Facts() const override;
    [[nodiscard]] std::string Get_System_Language() const override;
    [[nodiscard]] std::string Get_Decimal_Separator() const override;
    [[nodiscard]] Screen_Area Get_Screen() const override;
    // No system bar ever lies over a desktop window.
    [[nodiscard]] Screen_Area Get_Safe_Area() const override { return Get_Screen(); }
    [[nodiscard]] std::optional<int> Get_Refresh_Rate() const override;
    [[nodiscard]] int Get_Target_Frame_Rate() const override { return _target_frame_rate; }
    void Set_Target_Frame_Rate(int frames_per_second) override { _target_frame_rate = frames_per_second; }
    void Set_Keep_Screen_On(bool keep_on) override { _screen_saver.Set_Inhibited(keep_on); }
    [[nodiscard]] float Get_Keyboard_Height() const override;
    [[nodiscard]] int Get_Touch_Count() const override { return _most_touches; }
    bool Copy_To_Clipboard(std::string_view text) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::string _id;
    Screen_Saver _screen_saver;
    QPointer<QWindow> _window;
    int _target_frame_rate = 60;
    int _touches = 0;
    int _most_touches = 0;
};

} // namespace platform::desktop
