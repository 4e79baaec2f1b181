// The keyboard alone: the keys that scroll a screen, the ring on the control that focus comes back to,
// and a key held down, which presses what it presses once.
#include "drive/inspection.h"
#include "frame/screens/master_canvas.h"
#include "journeys/journey.h"
#include "support/contrast.h"
#include "support/pack_play.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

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
    // Whether the control shows the focus ring: its own, or the one that a resting place keeps for it.
    static bool Ringed(const QQuickItem& control) {
        return control.property("visualFocus").toBool() || control.property("standIn").toBool();
    }
    // Another window takes the focus, as a click on it would, and gives it back.
    void Switch_Windows() {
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
