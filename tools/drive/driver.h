// Runs the real app with its real screens, offscreen, on a fake phone in virtual time, and works
// it with real pointer and key events. Whatever cannot be done throws std::runtime_error.
#pragma once

#include "support/fake_phone.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace drive {

struct Target {
    std::string command;
    std::string text;
    engine::Rect rect;
};

// Makes the process's QGuiApplication, offscreen. A driver needs one to exist.
[[nodiscard]] std::shared_ptr<void> Start_Offscreen_Application();

class Driver {
public:
    // Launches the app on the phone, in a window the size of its screen.
    explicit Driver(fake::Phone& phone);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    void Wait(double seconds);
    // The index counts among the targets with that command whose text contains the given one.
    void Tap(const std::string& command, const std::string& text = {}, int index = 0);
    void Type(const std::string& text, int index = 0);
    void Scale(double value, int index = 0);
    void Choose(int row, int index = 0);
    void Scroll(double to);
    // Presses at a point of the window, moves by the distance over that time, and releases.
    void Drag(float x, float y, float dx, float dy, double seconds = 0.25);
    void Touch(int count);
    void Focus(bool has_focus);
    void Shot(const std::string& path);
    // Lays one of the phone's own dialogs over the app as the desktop shell draws it: "permission",
    // "settings", or "share" with the text given; "none" closes it.
    void Show_Sheet(const std::string& name, const std::string& text = {});

    [[nodiscard]] std::vector<std::string> Texts();
    [[nodiscard]] std::vector<Target> Targets();
    // Where the inputs are, in the order that Type() counts them.
    [[nodiscard]] std::vector<engine::Rect> Inputs();
    // QML warnings so far, and the texts cut off on the top screen.
    [[nodiscard]] std::vector<std::string> Problems();

    // Delivers what is pending and draws a frame, without letting time pass.
    void Settle();
    [[nodiscard]] fake::Phone& Get_Phone() const { return _phone; }
    [[nodiscard]] QQuickWindow& Get_Window() const;
    // How long each tap took, oldest first: from the press to the drawn frame that shows what it did.
    [[nodiscard]] const std::vector<std::chrono::nanoseconds>& Get_Tap_Times() const { return _tap_times; }

private:
    struct Stage;

    void Frame();
    // Delivers what is pending and draws one frame.
    void Draw();
    // The top canvas with all its lazy lists filled; null when no screen is open.
    [[nodiscard]] QQuickItem* Top_Screen();
    [[nodiscard]] std::vector<QQuickItem*> Top_Screen_And_Toasts();
    void Press(QQuickItem& item, const std::string& what, double across = 0.5);

    fake::Phone& _phone;
    std::unique_ptr<Stage> _stage;
    std::vector<std::chrono::nanoseconds> _tap_times;
};

} // namespace drive
