// The fixture of every journey: the real screens on a fake phone. A QML warning, or a text that is
// cut off on any screen that the journey stops at, fails the test.
#pragma once

#include "drive/driver.h"

#include <QtCore/qnamespace.h>

#include <gmock/gmock.h>

#include <functional>
#include <optional>

class Journey : public testing::Test {
protected:
    // Starts the app, or kills it and starts it again, and waits until its first screen takes taps.
    void Start();
    // The hardest case for a layout: the smallest screen, in German. Call it before Start.
    void Use_Small_German_Phone();

    // A real tap, then time for the input block to pass.
    void Tap(const std::string& command, const std::string& text = {}, int index = 0);
    void Wait(double seconds);
    // A key as the keyboard gives it, then time for the input block to pass.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types the text key by key into whatever has the focus.
    void Type_Keys(const std::string& text);
    // Tabs to the field of several lines and writes two lines in it, with Enter between them.
    void Write_Two_Lines(const std::string& first, const std::string& second);
    // Presses Tab until the control with the keyboard's focus is one that is wanted, and returns it.
    QQuickItem* Tab_To(const std::function<bool(const QQuickItem&)>& wanted);
    QQuickItem* Tab_To(const std::string& command);
    // Another window takes the focus, as a click on it would, and gives it back.
    void Switch_Windows();
    // Checks the top screen for problems. With SETTEE_SHOTS naming a folder, also leaves its picture there.
    void Look();

    void TearDown() override;

    fake::Phone phone;
    std::optional<drive::Driver> driver;

private:
    int _looks = 0;
};
