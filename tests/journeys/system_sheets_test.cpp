/*
 * Opens the sheets that stand in for system dialogs over the running app and answers them with
 * mouse and keyboard. The tests hand a System_Sheets to the window's shell, ask it for a sheet
 * with callbacks that note the answers, and compare the notes at the end. They also follow the
 * focus: it goes back to the item that had it, the ring survives a switch of windows, and the
 * world hears of the loss and the return in step with its frames.
 */
#include "drive/inspection.h"
#include "journeys/journey.h"
#include "shell/app_window.h"
#include "shell/frame_loop.h"
#include "shell/qml/shell.h"

#include <QTest>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The sheets come first, so that they outlive the window.
struct With_Sheets {
    shell::System_Sheets sheets;
};

// Bases are destroyed in reverse order, so With_Sheets has to stay ahead of Journey in this list.
// The parameter is the system language.
class System_Sheets_Journey : public With_Sheets, public Journey, public testing::WithParamInterface<const char*> {
protected:
    [[nodiscard]] QQuickItem* Sheet() const {
        // The sheet is known by its "sheets" property. Null means that none is shown, which the
        // tests use to check that a sheet has closed.
        const auto found = drive::Shown_Items(driver->Get_Window().contentItem(),
                                              [](const QQuickItem& item) { return item.property("sheets").isValid(); });
        return found.empty() ? nullptr : found.front();
    }

    // Clicks the middle of the first target that sends the command, after giving the sheet time to
    // open and checking that none of its texts is cut off. A missing command is noted as a failure
    // and the test goes on.
    void Press(const QString& command) {
        Wait(0.5);
        EXPECT_THAT(drive::Cut_Off_Texts_In(Sheet()), IsEmpty());
        for (const QQuickItem* target : drive::Targets_In(Sheet())) {
            if (target->property("command") == command) {
                QTest::mouseClick(&driver->Get_Window(), Qt::LeftButton, {},
                                  drive::Scene_Rect(*target).center().toPoint());
                return;
            }
        }
        ADD_FAILURE() << "no " << command.toStdString();
    }
};

TEST_P(System_Sheets_Journey, Each_fits_the_smallest_screen_answers_and_hands_the_keyboard_back) {
    Use_Small_German_Phone();
    // Set after the phone is chosen, so that the parameter has the last word on the language, and
    // before Start.
    phone.device.system_language = GetParam();
    Start();
    QQuickWindow& window = driver->Get_Window();
    shell::Shell::Of(*static_cast<QQuickView&>(window).engine()).Set_Sheets(sheets);
    // Kept as a pointer for the last check: the very same item must have the focus again, not one
    // like it.
    const QQuickItem* focused = window.activeFocusItem();
    std::vector<std::string> answers;

    // Both buttons close the sheet, but Close calls nothing back, so the two rounds leave a single
    // "allowed".
    for (const char* command : {"Close", "Allow"}) {
        sheets.Ask_Permission([&] { answers.emplace_back("allowed"); });
        Press(command);
        EXPECT_FALSE(Sheet());
    }

    // The switch starts on, so the first Toggle reports off and the second on. The sheet stays
    // open between them until Escape.
    sheets.Show_App_Settings(true, [&](bool permitted) { answers.emplace_back(permitted ? "on" : "off"); });
    Press("Toggle");
    Press("Toggle");
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(Sheet());

    // Markup, a placeholder and forty line breaks make the text hard to fit. The copy callback
    // returns true, since the string it has just added is not empty; Copy leaves the sheet open
    // for Mail, which closes it.
    sheets.Show_Share(
        {.text = "<b>Zoë</b> & {0}" + std::string(40, '\n') + "the end"},
        [&] { return !answers.emplace_back("copied").empty(); }, [&] { answers.emplace_back("mailed"); });
    Press("Copy");
    Press("Mail");
    EXPECT_FALSE(Sheet());

    EXPECT_THAT(answers, ElementsAre("allowed", "off", "on", "copied", "mailed"));
    EXPECT_EQ(window.activeFocusItem(), focused);
}

INSTANTIATE_TEST_SUITE_P(, System_Sheets_Journey, testing::Values("German", "French", "Polish"));

class System_Sheets_Ring : public With_Sheets, public Journey {};

// A sheet keeps the ring on the control that Tab reached while another window has the focus, as the
// app's own screens do, and Return there presses what the ring shows.
TEST_F(System_Sheets_Ring, Comes_back_with_the_window) {
    Start();
    QQuickWindow& window = driver->Get_Window();
    shell::Shell::Of(*static_cast<QQuickView&>(window).engine()).Set_Sheets(sheets);
    std::vector<std::string> answers;
    // Focus alone is not enough: visualFocus must hold too, which in Qt Quick Controls means that
    // the focus came by the keyboard.
    const auto ringed = [&](const char* command) {
        const QQuickItem* focused = window.activeFocusItem();
        return focused && focused->property("command") == command && focused->property("visualFocus").toBool();
    };
    const auto tab_to = [&](const char* command) {
        // Stops as soon as the control is ringed, and gives up after eight tabs.
        for (int tabs = 0; tabs < 8 && !ringed(command); ++tabs) {
            QTest::keyClick(&window, Qt::Key_Tab);
            driver->Settle();
        }
        return ringed(command);
    };
    sheets.Ask_Permission([&] { answers.emplace_back("allowed"); });
    Wait(0.5);
    ASSERT_TRUE(tab_to("Allow"));
    Switch_Windows();
    EXPECT_TRUE(ringed("Allow"));
    QTest::keyClick(&window, Qt::Key_Return);
    Wait(0.5);
    sheets.Show_Share(
        {.text = "Settee"}, [&] { return !answers.emplace_back("copied").empty(); },
        [&] { answers.emplace_back("mailed"); });
    Wait(0.5);
    ASSERT_TRUE(tab_to("Mail"));
    Switch_Windows();
    EXPECT_TRUE(ringed("Mail"));
    QTest::keyClick(&window, Qt::Key_Return);
    Wait(0.5);
    EXPECT_THAT(answers, ElementsAre("allowed", "mailed"));
}

// Opens a sheet in the middle of its first frame, and notes what it lives through.
struct Sharer final : engine::Component {
    Sharer(engine::World& world, shell::System_Sheets& shell_sheets) : Component(world), sheets(shell_sheets) {}

    void Update(float /*frame_time*/) override {
        // An empty string marks the first frame: the sheet is asked for and "opened " is noted.
        // Later frames in a row are noted once, so the string does not depend on how many have
        // run.
        if (seen.empty()) {
            sheets.Ask_Permission([] {});
        }
        if (!seen.ends_with("frame ")) {
            seen += seen.empty() ? "opened " : "frame ";
        }
    }
    void On_Focus(bool has_focus) override { seen += has_focus ? "regained " : "lost "; }

    shell::System_Sheets& sheets;
    std::string seen;
};

TEST(System_Sheets_Focus, It_is_lost_before_the_next_frame_and_regained_only_when_the_sheet_closes) {
    fake::Phone phone;
    shell::System_Sheets sheets;
    engine::World& world = phone.New_World();
    shell::App_Window window(world, shell::App_Window::reference_size);
    world.Define_Scene("Scene", [&](engine::World& built) { built.Add<Sharer>(sheets); });
    world.Launch("Scene");
    // Needs a name: a temporary would be gone before the first frame could run.
    const shell::Frame_Loop loop(world, window, sheets);
    const std::string& seen = phone.Get<Sharer>().seen;
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.ends_with("frame "); }, 30'000));

    for (const QEvent::Type change : {QEvent::FocusOut, QEvent::FocusIn}) {
        QFocusEvent event(change);
        QCoreApplication::sendEvent(&window.Get_View(), &event);
    }
    // A loss that came a frame late would read "opened frame lost frame ". The two focus events
    // sent to the view left no mark, as the sheet still holds the focus.
    EXPECT_EQ(seen, "opened lost frame ");

    sheets.send("Close");
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen == "opened lost frame regained frame "; }, 30'000)) << seen;
}

} // namespace
