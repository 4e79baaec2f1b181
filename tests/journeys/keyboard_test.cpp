// The keyboard alone: the keys that scroll a screen, the ring on the control that focus comes back to,
// and a key held down, which presses what it presses once.
#include "drive/inspection.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "frame/toast/master_toast.h"
#include "journeys/journey.h"
#include "stores/database_ab_setup.h"
#include "stores/profile/database_profile.h"
#include "support/contrast.h"
#include "support/pack_play.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <set>

namespace {

using namespace settee;
using fake::Contrast;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int pack = 101;

// A small phone, and whether the weekly goal's explanation runs on below its button there.
struct Phone_Size {
    const char* name;
    int width;
    int height;
    const char* language;
    bool goal_runs_on;
};

class Welcome_Keys_Journey : public Journey {
protected:
    // The one list on the top screen that has more than it shows.
    [[nodiscard]] QQuickItem* Scrolling_List() {
        driver->Settle();
        std::vector<QQuickItem*> lists;
        const QString top = QString::fromStdString(phone.Top_Screen());
        const std::function<void(QQuickItem&, bool)> visit = [&](QQuickItem& item, bool on_top) {
            for (QQuickItem* child : item.childItems()) {
                if (!child->isVisible()) {
                    continue;
                }
                const bool in_top = on_top || child->objectName() == top;
                if (in_top && child->inherits("QQuickFlickable") &&
                    child->property("contentHeight").toDouble() > child->height() + 1) {
                    lists.push_back(child);
                }
                visit(*child, in_top);
            }
        };
        visit(*driver->Get_Window().contentItem(), false);
        EXPECT_THAT(lists, SizeIs(1)) << "on " << phone.Top_Screen();
        return lists.empty() ? nullptr : lists.front();
    }
    static double Offset(const QQuickItem& list) { return list.property("contentY").toDouble(); }
    static double Bottom(const QQuickItem& list) { return list.property("contentHeight").toDouble() - list.height(); }

    // Holds the key down for a second, as long as the keyboard repeats it four times, and lets it go.
    void Hold(Qt::Key key) {
        auto& window = driver->Get_Window();
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        QTest::simulateEvent(&window, true, key, {}, text, false);
        for (int repeats = 0; repeats < 4; ++repeats) {
            driver->Wait(0.25);
            QTest::simulateEvent(&window, false, key, {}, text, true);
            QTest::simulateEvent(&window, true, key, {}, text, true);
        }
        QTest::simulateEvent(&window, false, key, {}, text, false);
        Wait(0.5);
    }

    // Every item in the window that is drawn, in the order they are drawn.
    [[nodiscard]] std::vector<QQuickItem*> Shown_Items() const {
        std::vector<QQuickItem*> items;
        const std::function<void(QQuickItem&)> visit = [&](QQuickItem& item) {
            for (QQuickItem* child : item.childItems()) {
                if (child->isVisible()) {
                    items.push_back(child);
                    visit(*child);
                }
            }
        };
        visit(*driver->Get_Window().contentItem());
        return items;
    }
    [[nodiscard]] std::vector<std::string> Event_Names() const {
        std::vector<std::string> names;
        std::ranges::transform(phone.analytics.events, std::back_inserter(names), &fake::Analytics::Event::name);
        return names;
    }
    [[nodiscard]] QQuickItem* Focused() const { return driver->Get_Window().activeFocusItem(); }
    [[nodiscard]] bool Offers(const std::string& command) {
        return std::ranges::count(driver->Targets(), command, &drive::Target::command) > 0;
    }
    // Whether the control shows the focus ring: its own, or the one that a resting place keeps for it.
    static bool Ringed(const QQuickItem& control) {
        return control.property("visualFocus").toBool() || control.property("standIn").toBool();
    }

    // The first pack finished and liked leads to the weekly goal's explanation.
    void Open_Goal_Explanation() {
        phone.Get<Master_Canvas>().Force_Close_All();
        fake::Play_Pack_To_End(phone, pack);
        Wait(3);
        Tap("Feedback_Positive");
        Wait(1);
    }
};

class Keyboard_Journey : public Welcome_Keys_Journey {
protected:
    Keyboard_Journey() { phone.Skip_Welcome(); }
};

class Keys_Scroll : public Keyboard_Journey, public testing::WithParamInterface<Phone_Size> {
protected:
    Keys_Scroll() {
        phone.device.screen = {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        phone.device.system_language = GetParam().language;
    }

    // While more lies below, the thin mark beside the list stands out against the page.
    void Expect_Plain_Scroll_Mark() {
        const QImage shown = driver->Get_Window().grabWindow().convertToFormat(QImage::Format_RGB32);
        int marks = 0;
        for (const QQuickItem* item : Shown_Items()) {
            if (item->property("hintsMore").toBool() && item->property("inset").isValid() && item->opacity() > 0) {
                ++marks;
                const QRect mark = drive::Scene_Rect(*item).toAlignedRect();
                const QPoint middle = mark.center();
                EXPECT_GE(Contrast(shown.pixel(middle), shown.pixel(mark.left() - 3, middle.y())), 3)
                    << "on " << phone.Top_Screen();
            }
        }
        EXPECT_EQ(marks, 1) << "on " << phone.Top_Screen();
    }

    // How plain the mark beside the list is: 0 while it is hidden.
    static double Mark_Opacity(const QQuickItem& list) {
        for (const QQuickItem* child : list.childItems()) {
            if (child->property("hintsMore").isValid()) {
                return child->opacity();
            }
        }
        ADD_FAILURE() << "the list has no mark";
        return 0;
    }

    // Reads the top screen to its end and back with the keys.
    void Read_With_Keys() {
        QQuickItem* list = Scrolling_List();
        if (!list) {
            return;
        }
        Expect_Plain_Scroll_Mark();
        const double bottom = Bottom(*list);
        Press(Qt::Key_End);
        EXPECT_DOUBLE_EQ(Offset(*list), bottom) << phone.Top_Screen();
        // The mark shows while the keys move the list, as while a finger does, and then goes, as nothing
        // more lies below.
        EXPECT_EQ(Mark_Opacity(*list), 1) << phone.Top_Screen();
        Wait(1);
        EXPECT_EQ(Mark_Opacity(*list), 0) << phone.Top_Screen();
        Press(Qt::Key_Home);
        EXPECT_DOUBLE_EQ(Offset(*list), 0);
        Press(Qt::Key_Down);
        const double line = Offset(*list);
        EXPECT_GT(line, 0);
        Press(Qt::Key_PageDown);
        EXPECT_TRUE(Offset(*list) > 2 * line || Offset(*list) == bottom) << Offset(*list);
        for (int presses = 0; presses < 20 && Offset(*list) < bottom; ++presses) {
            Press(Qt::Key_PageDown);
        }
        EXPECT_DOUBLE_EQ(Offset(*list), bottom);
        Press(Qt::Key_Up);
        EXPECT_LT(Offset(*list), bottom);
        Press(Qt::Key_End);
        Press(Qt::Key_PageUp);
        EXPECT_LT(Offset(*list), bottom);
        // Focus on a button leaves the keys to the list.
        Press(Qt::Key_Home);
        ASSERT_TRUE(Tab_To([](const QQuickItem& item) { return item.inherits("QQuickAbstractButton"); }));
        const double before = Offset(*list);
        Press(Qt::Key_End);
        EXPECT_GT(Offset(*list), before);
    }
};

INSTANTIATE_TEST_SUITE_P(Phones, Keys_Scroll,
                         testing::Values(Phone_Size{"Small_German", 320, 568, "German", false},
                                         Phone_Size{"Small_Polish", 320, 568, "Polish", true}),
                         [](const auto& size) { return size.param.name; });

TEST_P(Keys_Scroll, Read_the_text_under_a_fixed_button_where_no_control_leads) {
    Start();
    fake::Open_Activity(phone, pack);
    Wait(0.5);
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Pack_Introduction");
    Read_With_Keys();
    Open_Goal_Explanation();
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Goal_Explanation");
    if (GetParam().goal_runs_on) {
        Read_With_Keys();
    }
}

// Focus comes back to the tile that opened the pack's cover, with its ring where the keyboard closed the
// cover, and without where the pointer did, as on a desktop.
TEST_F(Keyboard_Journey, The_control_that_opened_a_screen_shows_its_ring_when_the_keys_close_it) {
    Start();
    struct Close {
        const char* how;
        std::function<void()> close;
        bool ring;
    };
    const Close closes[] = {
        {"Escape", [&] { Press(Qt::Key_Escape); }, true},
        {"Return on its X",
         [&] {
             Tab_To("Close");
             Press(Qt::Key_Return);
         },
         true},
        {"Space on its X",
         [&] {
             Tab_To("Close");
             Press(Qt::Key_Space);
         },
         true},
        {"a tap on its X", [&] { Tap("Close"); }, false},
    };
    std::map<std::string, std::vector<std::string>> recorded;
    for (const Close& close : closes) {
        QQuickItem* tile = Tab_To("Activity_Pack_Interact");
        ASSERT_TRUE(tile);
        Press(Qt::Key_Return);
        ASSERT_EQ(phone.Top_Screen(), "Canvas_Pack_Introduction");
        phone.analytics.events.clear();
        close.close();
        ASSERT_EQ(phone.Top_Screen(), "Canvas_Home_ThisWeek") << close.how;
        recorded[close.how] = Event_Names();
        EXPECT_EQ(Focused(), tile) << close.how;
        EXPECT_EQ(tile->property("visualFocus").toBool(), close.ring) << close.how;
        // Tab goes on from the tile that focus came back to.
        if (close.ring) {
            Press(Qt::Key_Tab);
            Press(Qt::Key_Backtab);
            EXPECT_EQ(Focused(), tile) << close.how;
        }
    }
    // A key records what a tap does.
    for (const auto& [how, names] : recorded) {
        EXPECT_EQ(names, recorded.at("a tap on its X")) << how;
    }
}

// Focus, ring and what the keys do are the same after the window has come back as before it left: on a
// control that Tab reached, and on the resting place that stands in for Next as the next card shows.
TEST_F(Keyboard_Journey, What_the_keys_do_survives_a_switch_of_windows) {
    Start();
    // A tile that Tab reached shows its ring; one that a tap gave the focus back to shows none, though a
    // key was pressed since.
    QQuickItem* tile = Tab_To("Activity_Pack_Interact");
    ASSERT_TRUE(tile);
    for (const bool ring : {true, false}) {
        Switch_Windows();
        EXPECT_EQ(Focused(), tile);
        EXPECT_EQ(Ringed(*tile), ring);
        Press(Qt::Key_Return);
        ASSERT_EQ(phone.Top_Screen(), "Canvas_Pack_Introduction");
        if (ring) {
            Tap("Close");
            Press(Qt::Key_Down);
        }
    }

    Tap("Start");
    QQuickItem* next = Tab_To("Card_Next");
    ASSERT_TRUE(next);
    Press(Qt::Key_Return);
    for (const auto key : {Qt::Key_Return, Qt::Key_Space}) {
        const QQuickItem* resting = Focused();
        ASSERT_TRUE(Ringed(*next));
        phone.analytics.events.clear();
        Switch_Windows();
        EXPECT_EQ(Focused(), resting) << key;
        EXPECT_TRUE(Ringed(*next)) << key;
        Press(key);
        EXPECT_EQ(phone.analytics.Named("Pack-Play_Next").size(), 1U) << key;
    }
    // Tab goes on from Next, and Shift-Tab comes back to it.
    Switch_Windows();
    Press(Qt::Key_Tab);
    EXPECT_NE(Focused(), next);
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), next);
    EXPECT_TRUE(Ringed(*next));
}

// A screen that opens shows no control chosen, also one that was open before with a control focused; and
// Return there presses nothing. Focus that comes back to home after a screen above closes comes back to
// the row that opened it, with its ring.
TEST_F(Keyboard_Journey, The_focus_lands_on_the_screen_that_is_open) {
    Start();
    const auto tab = [](const char* caption) {
        return [caption](const QQuickItem& item) {
            return item.property("command").toString() == "Open_Canvas" && item.property("text").toString() == caption;
        };
    };
    const auto expect_none_chosen = [&](const std::string& screen) {
        ASSERT_EQ(phone.Top_Screen(), screen);
        const QQuickItem* focused = Focused();
        ASSERT_TRUE(focused);
        EXPECT_FALSE(focused->property("visualFocus").toBool()) << "on " << screen;
        EXPECT_FALSE(focused->property("command").isValid()) << "on " << screen;
        for (const QQuickItem* item : Shown_Items()) {
            EXPECT_FALSE(Ringed(*item)) << item->property("text").toString().toStdString() << " on " << screen;
        }
        phone.analytics.events.clear();
        Press(Qt::Key_Return);
        EXPECT_EQ(phone.Top_Screen(), screen);
        EXPECT_THAT(Event_Names(), testing::IsEmpty()) << "on " << screen;
    };
    // A tab switched by the keys, there and back.
    for (const char* caption : {"Explore", "Score", "Settings"}) {
        ASSERT_TRUE(Tab_To(tab(caption)));
        Press(Qt::Key_Return);
        ASSERT_TRUE(Tab_To(tab("This week")));
        Press(Qt::Key_Return);
        expect_none_chosen("Canvas_Home_ThisWeek");
    }
    // The check-in's introduction, closed by the keys on its X and opened again.
    Tap("Open_Canvas", "Score");
    for (int opened = 0; opened < 2; ++opened) {
        if (opened == 0) {
            ASSERT_TRUE(Tab_To("Score_Play"));
        }
        Press(Qt::Key_Return);
        expect_none_chosen("Canvas_Score_Introduction");
        ASSERT_TRUE(Tab_To("Close"));
        Press(Qt::Key_Return);
        ASSERT_EQ(phone.Top_Screen(), "Canvas_Home_Score");
    }

    // The weekly goal's row, left by Escape and by Continue.
    Open_Goal_Explanation();
    Start();
    for (int screens = 0; phone.Top_Screen() != "Canvas_Home_ThisWeek"; ++screens) {
        ASSERT_LT(screens, 4) << phone.Top_Screen() << " does not close";
        Press(Qt::Key_Escape);
    }
    // The rules build the row anew while the explanation is open.
    for (const bool escape : {true, false}) {
        ASSERT_TRUE(Tab_To("Open_Goal_Explanation"));
        Press(Qt::Key_Return);
        ASSERT_EQ(phone.Top_Screen(), "Canvas_Goal_Explanation");
        if (escape) {
            Press(Qt::Key_Escape);
        } else {
            ASSERT_TRUE(Tab_To("Continue"));
            Press(Qt::Key_Return);
        }
        ASSERT_EQ(phone.Top_Screen(), "Canvas_Home_ThisWeek");
        const QQuickItem* row = Focused();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->property("command").toString(), "Open_Goal_Explanation") << (escape ? "Escape" : "Continue");
        EXPECT_TRUE(Ringed(*row)) << (escape ? "Escape" : "Continue");
    }
}

// A check-in done by the keyboard alone: once it is saved, the button that started it lies under its
// cover until the next one is due. The focus that comes back to the tab is not on it, and no key starts
// a second check-in on the same day.
TEST_F(Keyboard_Journey, A_control_under_a_cover_takes_neither_the_focus_nor_the_keys) {
    Start();
    // From its introduction through its cards and the screens after it, back to the tab.
    const auto check_in = [&] {
        ASSERT_TRUE(Tab_To("Start"));
        Press(Qt::Key_Return);
        ASSERT_TRUE(Tab_To("Next"));
        Press(Qt::Key_Return);
        ASSERT_EQ(phone.Top_Screen(), "Canvas_Score_Play");
        ASSERT_TRUE(Tab_To("Card_Next"));
        for (int cards = 0; phone.Top_Screen() == "Canvas_Score_Play"; ++cards) {
            ASSERT_LT(cards, 30) << "the check-in does not end";
            Press(Qt::Key_Return);
            Wait(0.7);
        }
        Wait(5);
        ASSERT_EQ(phone.Top_Screen(), "Canvas_Score_Finished");
        for (int screens = 0; phone.Top_Screen() != "Canvas_Home_Score"; ++screens) {
            ASSERT_LT(screens, 6) << phone.Top_Screen() << " does not close";
            Press(Qt::Key_Escape);
        }
    };
    ASSERT_TRUE(Tab_To([](const QQuickItem& item) {
        return item.property("command").toString() == "Open_Canvas" && item.property("text").toString() == "Score";
    }));
    Press(Qt::Key_Return);
    ASSERT_TRUE(Tab_To("Score_Play"));
    Press(Qt::Key_Return);
    check_in();
    const auto& profile = phone.Get<Database_Profile>();
    ASSERT_THAT(profile.Get_List_Score_Save_ViaScoreID(1), SizeIs(1));

    const QQuickItem* focused = Focused();
    ASSERT_TRUE(focused);
    EXPECT_NE(focused->property("command").toString().toStdString(), "Score_Play");
    phone.analytics.events.clear();
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        Press(key);
        if (phone.Top_Screen() == "Canvas_Score_Introduction") {
            ADD_FAILURE() << key << " on the covered button opens a second check-in";
            check_in();
        }
    }
    EXPECT_EQ(profile.Get_List_Score_Save_ViaScoreID(1).size(), 1U);
    // Tab reaches the cover, which says when the next check-in opens, and never the button beneath it.
    phone.analytics.events.clear();
    for (int tabs = 0; tabs < 30; ++tabs) {
        Press(Qt::Key_Tab);
        ASSERT_NE(Focused()->property("command").toString().toStdString(), "Score_Play");
    }
    ASSERT_TRUE(Tab_To("Score_Play_Blocked"));
    Press(Qt::Key_Return);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Home_Score");
    EXPECT_THAT(Event_Names(), testing::Contains("Score-Play_Blocked"));
    EXPECT_THAT(phone.analytics.Named("Score-Introduction_Open"), testing::IsEmpty());
}

// A toast shows above the screen and leaves the keyboard where it was: Tab never reaches it, the same
// message again takes the place of the one shown, and once it fades the keys go on where they were.
TEST_F(Keyboard_Journey, A_toast_takes_neither_the_focus_nor_the_room_of_the_rows_below_it) {
    Start();
    Tap("Open_Canvas", "Settings");
    QQuickItem* row = Tab_To("CopyUserID");
    ASSERT_TRUE(row);
    for (int presses = 0; presses < 4; ++presses) {
        Press(Qt::Key_Return);
    }
    // Keys pressed while the toast still shows.
    const auto Quick_Press = [&](Qt::Key key) {
        QTest::keyClick(&driver->Get_Window(), key);
        driver->Settle();
    };
    const auto toasts = [&] { return phone.Get<Master_Toast>().Get_Toasts().size(); };
    EXPECT_EQ(toasts(), 1U);
    EXPECT_EQ(phone.analytics.Named("Settings_CopyID").size(), 4U);
    const auto in_toast = [](const QQuickItem* item) {
        for (; item; item = item->parentItem()) {
            if (item->objectName() == "Canvas_Toast") {
                return true;
            }
        }
        return false;
    };
    // Once round the screen, by Tab and by Shift-Tab.
    for (const auto key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (int tabs = 0; tabs < 80; ++tabs) {
            Quick_Press(key);
            ASSERT_FALSE(in_toast(Focused())) << key << " reaches the toast";
            if (Focused() == row) {
                break;
            }
        }
        ASSERT_EQ(Focused(), row) << key;
    }
    Wait(6);
    EXPECT_EQ(toasts(), 0U);
    EXPECT_EQ(Focused(), row);
    EXPECT_TRUE(Ringed(*row));
    Press(Qt::Key_Tab);
    EXPECT_NE(Focused(), row);
    EXPECT_TRUE(Focused()->property("visualFocus").toBool());
    Tap("Language");
    Press(Qt::Key_Escape);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Home_Settings");
}

// Where the control that the keys pressed goes with the step it brought, the focus moves on with its
// ring to the one that takes its place: Next after Back on the second card, Start after Next on the
// check-in's introduction. Return on a card where no control has the focus goes on as Right does.
TEST_F(Keyboard_Journey, The_focus_and_its_ring_move_on_where_the_pressed_control_goes) {
    Start();
    const auto stands_for = [&] {
        const QVariant control = Focused()->property("standsFor");
        return control.isValid() ? control.value<QQuickItem*>() : Focused();
    };
    const auto command = [](const QQuickItem* control) {
        return control ? control->property("command").toString().toStdString() : "";
    };
    Tap("Open_Canvas", "Score");
    Tap("Score_Play");
    ASSERT_TRUE(Tab_To("Start"));
    Press(Qt::Key_Return);
    ASSERT_TRUE(Offers("Next"));
    EXPECT_EQ(command(stands_for()), "Next");
    EXPECT_TRUE(stands_for() && Ringed(*stands_for()));
    ASSERT_TRUE(Tab_To("Back"));
    Press(Qt::Key_Return);
    EXPECT_EQ(command(stands_for()), "Start");
    EXPECT_TRUE(stands_for() && Ringed(*stands_for()));
    Tap("Close");

    fake::Open_Activity(phone, pack);
    Wait(0.5);
    Tap("Start");
    QQuickItem* next = Tab_To("Card_Next");
    ASSERT_TRUE(next);
    Press(Qt::Key_Return);
    ASSERT_TRUE(Tab_To("Card_Previous"));
    phone.analytics.events.clear();
    Press(Qt::Key_Return);
    EXPECT_EQ(phone.analytics.Named("Pack-Play_Previous").size(), 1U);
    ASSERT_FALSE(Offers("Card_Previous"));
    EXPECT_EQ(stands_for(), next);
    EXPECT_TRUE(Ringed(*next));
    Press(Qt::Key_Return);
    EXPECT_EQ(phone.analytics.Named("Pack-Play_Next").size(), 1U);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Pack_Play");
    // Where a tap left no control with the focus.
    Tap("Card_Next");
    Press(Qt::Key_Return);
    EXPECT_EQ(phone.analytics.Named("Pack-Play_Next").size(), 3U) << "Return at rest";
}

// A quiz's Next lies under a cover until its boxes have an answer: the ring that Next had does not stay on
// it for the next statement, and no key gets past the cover.
TEST_F(Keyboard_Journey, The_ring_does_not_stay_on_a_control_that_a_cover_takes) {
    Start();
    auto& switches = phone.Get<Database_AB_Setup>();
    switches.Get_Info_ViaName("AB_Scale_UI")->bln_Value = true;
    switches.Get_Info_ViaName("AB_Scale_UI")->flt_Value = 1;
    switches.Save_File();
    Start();
    Tap("Activity_Quiz_Interact", phone.Get<Master_Loc>().Get_Value("Activity_303_Name"));
    Tap("Start");
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Quiz_Play");
    Tap("Set_Active", {}, 4);
    QQuickItem* next = Tab_To("Card_Next");
    ASSERT_TRUE(next);
    phone.analytics.events.clear();
    Press(Qt::Key_Return);
    ASSERT_EQ(phone.analytics.Named("Quiz-Play_Next").size(), 1U);
    ASSERT_TRUE(next->property("covered").toBool());
    EXPECT_FALSE(Ringed(*next));
    for (const auto key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Right}) {
        Press(key);
        EXPECT_EQ(phone.analytics.Named("Quiz-Play_Next").size(), 1U) << key;
    }
}

// Along a row of tiles, also past those still to be built, and back; the row follows the focus.
TEST_F(Keyboard_Journey, Left_and_Right_move_along_a_row_of_tiles) {
    phone.device.screen = {0, 0, 320, 568};
    Start();
    const auto tiles_in = [](const QQuickItem& row) {
        return std::ranges::count_if(row.childItems(), [](const QQuickItem* slot) {
            return slot->inherits("QQuickLoader") &&
                   slot->property("view").value<QObject*>()->property("active").toBool();
        });
    };
    // A row with more tiles than a small phone builds at first.
    QQuickItem* const first = Tab_To([&](const QQuickItem& item) {
        return item.property("command").toString().startsWith("Activity_") && item.parentItem() &&
               item.parentItem()->parentItem() && tiles_in(*item.parentItem()->parentItem()) > 3;
    });
    ASSERT_TRUE(first);
    const QQuickItem* const row = first->parentItem()->parentItem();
    const auto tiles_in_row = tiles_in(*row);
    // What Tab's scroll to the row records is over before the arrows come.
    Wait(3);
    phone.analytics.events.clear();
    std::vector<QQuickItem*> reached{first};
    for (int presses = 1; presses < tiles_in_row; ++presses) {
        Press(Qt::Key_Right);
        QQuickItem* tile = Focused();
        ASSERT_NE(tile, reached.back()) << "Right stops at tile " << presses;
        EXPECT_EQ(tile->parentItem()->parentItem(), row);
        EXPECT_GT(drive::Scene_Rect(*tile).x(), drive::Scene_Rect(*reached.back()).x());
        EXPECT_TRUE(QRectF(0, 0, 320, 568).contains(drive::Scene_Rect(*tile))) << "tile " << presses << " out of sight";
        EXPECT_TRUE(tile->property("visualFocus").toBool());
        reached.push_back(tile);
    }
    // The last tile keeps the focus.
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), reached.back());
    for (auto tile = reached.rbegin() + 1; tile != reached.rend(); ++tile) {
        Press(Qt::Key_Left);
        EXPECT_EQ(Focused(), *tile);
    }
    EXPECT_THAT(Event_Names(), testing::IsEmpty());
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Home_ThisWeek");
}

TEST_F(Keyboard_Journey, A_key_held_down_presses_a_button_once_and_closes_one_screen) {
    Start();
    fake::Open_Activity(phone, pack);
    Wait(0.5);
    Tap("Start");
    ASSERT_TRUE(Tab_To("Card_Next"));
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Right}) {
        phone.analytics.events.clear();
        Hold(key);
        EXPECT_EQ(phone.analytics.Named("Pack-Play_Next").size(), 1U) << key;
    }
    Hold(Qt::Key_Left);
    EXPECT_EQ(phone.analytics.Named("Pack-Play_Previous").size(), 1U);

    Open_Goal_Explanation();
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Goal_Explanation");
    Hold(Qt::Key_Escape);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Progress_Summary");
}

// Two questions that take one answer each, Yes or No: each is one stop for Tab, on its answer or else on
// its first option, and its arrows move among its options without choosing one.
TEST_F(Welcome_Keys_Journey, A_question_that_takes_one_answer_is_one_stop_whose_arrows_move_among_its_options) {
    Start();
    Tap("Intro_Next");
    Tap("Personalize_Next");
    for (int question = 0; question < 3; ++question) {
        Tap("MoreInfo_Skip");
    }
    std::vector<QQuickItem*> options;
    for (QQuickItem* target : drive::Targets_In(driver->Get_Window().contentItem())) {
        if (target->property("command") == "Switch_Active") {
            options.push_back(target);
        }
    }
    const auto question_of = [](const QQuickItem* option) { return option->parentItem()->parentItem(); };
    std::vector<QQuickItem*> asked;
    std::ranges::copy_if(options, std::back_inserter(asked),
                         [&](const QQuickItem* option) { return question_of(option) == question_of(options[0]); });
    ASSERT_GE(asked.size(), 2U);
    ASSERT_GT(options.size(), asked.size());
    QQuickItem* const next_question = options[asked.size()];
    const auto stops = [&] {
        std::vector<QQuickItem*> found;
        if (!Tab_To("MoreInfo_Skip")) {
            return found;
        }
        for (int tabs = 0; tabs < 30; ++tabs) {
            Press(Qt::Key_Tab);
            if (Focused()->property("command") == "MoreInfo_Skip") {
                break;
            }
            if (Focused()->property("command") == "Switch_Active") {
                found.push_back(Focused());
            }
        }
        return found;
    };
    EXPECT_THAT(stops(), ElementsAre(asked[0], next_question));

    ASSERT_TRUE(Tab_To("Switch_Active"));
    ASSERT_EQ(Focused(), asked[0]);
    phone.analytics.events.clear();
    // Down and Right move on, Up and Left move back, round the options, and choose nothing.
    const std::pair<Qt::Key, QQuickItem*> moves[] = {
        {Qt::Key_Down, asked[1]}, {Qt::Key_Up, asked[0]},    {Qt::Key_Up, asked.back()},
        {Qt::Key_Down, asked[0]}, {Qt::Key_Right, asked[1]}, {Qt::Key_Left, asked[0]},
    };
    for (const auto& [key, reached] : moves) {
        Press(key);
        EXPECT_EQ(Focused(), reached) << key;
        EXPECT_TRUE(reached->property("visualFocus").toBool()) << key;
    }
    EXPECT_THAT(Event_Names(), testing::IsEmpty());
    EXPECT_FALSE(asked[0]->property("on").toBool());
    // Space or Return chooses; Tab leaves the options from the one it is on, and the answer is their stop.
    for (const auto key : {Qt::Key_Space, Qt::Key_Return}) {
        Press(key);
        EXPECT_TRUE(asked[0]->property("on").toBool()) << key;
        Press(Qt::Key_Down);
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), next_question) << key;
        Press(Qt::Key_Backtab);
        EXPECT_EQ(Focused(), asked[0]) << key;
        Press(Qt::Key_Down);
        Press(key);
        EXPECT_TRUE(asked[1]->property("on").toBool()) << key;
        Press(Qt::Key_Up);
    }
    EXPECT_THAT(stops(), ElementsAre(asked[1], next_question));
}

// Return or Enter held on a closed dropdown opens its list as it is let go, and leaves it open.
TEST_F(Welcome_Keys_Journey, A_key_held_down_on_a_dropdown_opens_its_list_once) {
    Start();
    Tap("Intro_Next");
    Tap("Personalize_Next");
    Tap("MoreInfo_Skip");
    Tap("MoreInfo_Skip");
    const std::string screen = phone.Top_Screen();
    QQuickItem* box = Tab_To([](const QQuickItem& item) { return item.inherits("QQuickComboBox"); });
    ASSERT_TRUE(box);
    const auto* list = box->property("popup").value<QObject*>();
    const int chosen = box->property("currentIndex").toInt();
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        phone.analytics.events.clear();
        Hold(key);
        EXPECT_TRUE(list->property("visible").toBool()) << key;
        EXPECT_THAT(Event_Names(), testing::IsEmpty()) << key;
        Press(Qt::Key_Escape);
        ASSERT_FALSE(list->property("visible").toBool()) << key;
        EXPECT_EQ(box->property("currentIndex").toInt(), chosen) << key;
        EXPECT_EQ(phone.Top_Screen(), screen) << key;
    }
}

TEST_F(Welcome_Keys_Journey, A_link_held_down_opens_once) {
    Start();
    ASSERT_TRUE(Tab_To("TermsOfService"));
    Hold(Qt::Key_Return);
    Hold(Qt::Key_Space);
    EXPECT_THAT(phone.outside.links, ElementsAre(testing::HasSubstr("/terms"), testing::HasSubstr("/terms")));
}

// The welcome's questions have more options than a small phone shows above their buttons.
TEST_F(Welcome_Keys_Journey, A_row_reached_by_Tab_stands_clear_of_the_fade_below_it) {
    Use_Small_German_Phone();
    Start();
    Tap("Intro_Next");
    Tap("Personalize_Next");
    int faded = 0;
    for (int tabs = 0; tabs < 14; ++tabs) {
        Press(Qt::Key_Tab);
        const QQuickItem* focused = Focused();
        ASSERT_TRUE(focused);
        const QRectF row = drive::Scene_Rect(*focused);
        for (QQuickItem* item : Shown_Items()) {
            if (item->property("moreBelow").toBool() && item->opacity() > 0) {
                ++faded;
                EXPECT_LE(row.bottom(), drive::Scene_Rect(*item).top())
                    << focused->property("text").toString().toStdString() << " sinks into the fade";
            }
        }
    }
    EXPECT_GT(faded, 0) << "no row stood above a fade";
}

} // namespace
