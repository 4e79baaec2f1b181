/*
 * Drives the app's window on a fake phone with taps and keys, and checks the screen after them.
 * Start builds the driver, which the other steps dereference, so it comes first. Tap, Press and
 * Switch_Windows end in Wait, which lets time pass and then calls Look; Type_Keys and Tab_To send
 * bare key clicks without that check.
 */
#include "journeys/journey.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <filesystem>

namespace {

constexpr double past_the_input_block = 0.5;

} // namespace

void Journey::Start() {
    // Destroys a driver from an earlier Start before building the new one; the phone itself stays,
    // so a restart finds what it holds.
    driver.emplace(phone);
    for (int waits = 0; phone.world->Get_Scene_Name() != "Scene_Main"; ++waits) {
        ASSERT_LT(waits, 30) << "the main scene did not load";
        driver->Wait(1);
    }
    Wait(past_the_input_block);
}

void Journey::Use_Small_German_Phone() {
    phone.device.screen = {0, 0, 320, 568};
    phone.device.system_language = "German";
}

void Journey::Tap(const std::string& command, const std::string& text, int index) {
    driver->Tap(command, text, index);
    Wait(past_the_input_block);
}

void Journey::Wait(double seconds) {
    driver->Wait(seconds);
    Look();
}

void Journey::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&driver->Get_Window(), key, modifiers);
    Wait(past_the_input_block);
}

void Journey::Type_Keys(const std::string& text) {
    for (const char key : text) {
        // Goes char by char, so the text has to be plain ASCII.
        QTest::keyClick(&driver->Get_Window(), key);
    }
}

void Journey::Write_Two_Lines(const std::string& first, const std::string& second) {
    ASSERT_TRUE(Tab_To([](const QQuickItem& item) { return item.inherits("QQuickTextEdit"); }));
    Type_Keys(first);
    Press(Qt::Key_Return);
    Type_Keys(second);
}

QQuickItem* Journey::Tab_To(const std::function<bool(const QQuickItem&)>& wanted) {
    for (int tabs = 0; tabs < 80; ++tabs) {
        // Tab comes before the check, so a control that already has the focus is found only once
        // Tab comes round to it again.
        QTest::keyClick(&driver->Get_Window(), Qt::Key_Tab);
        driver->Settle();
        if (QQuickItem* focused = driver->Get_Window().activeFocusItem(); focused && wanted(*focused)) {
            return focused;
        }
    }
    ADD_FAILURE() << "Tab does not reach the control on " << phone.Top_Screen();
    // Callers check for null, as the failure above does not stop the test.
    return nullptr;
}

QQuickItem* Journey::Tab_To(const std::string& command) {
    return Tab_To([&](const QQuickItem& item) { return item.property("command").toString().toStdString() == command; });
}

void Journey::Switch_Windows() {
    QWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    driver->Settle();
    other.hide();
    driver->Get_Window().requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&driver->Get_Window()));
    Wait(0.5);
}

void Journey::Look() {
    EXPECT_THAT(driver->Problems(), testing::IsEmpty()) << "on " << phone.Top_Screen();
    if (const char* folder = std::getenv("SETTEE_SHOTS")) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // Look 7 gives 1007 and so "007", which keeps pictures in order up to 999.
        std::string name = std::string(test->test_suite_name()) + "." + std::string(test->name()).substr(0, 40) + "-" +
                           std::to_string(1000 + ++_looks).substr(1) + "-" + phone.Top_Screen() + ".png";
        // A parameterized suite such as "Phones/Keys_Scroll" has a slash, which would otherwise
        // name a subfolder.
        std::ranges::replace(name, '/', '_');
        std::filesystem::create_directories(folder);
        driver->Shot(std::filesystem::path(folder) / name);
    }
}

void Journey::TearDown() {
    // Empty when the test never got to Start.
    if (driver) {
        EXPECT_THAT(driver->Problems(), testing::IsEmpty());
    }
}
