/*
 * Works the home screen with its four tabs, from the first frame after the welcome flow to the
 * days and weeks on which its sections come and go. The free functions look straight into the item
 * tree, because reading texts through the driver would build the sections that home puts off.
 * Home_Journey skips the welcome, while Home_After_Welcome and Home_Days walk through it, the
 * first to catch the opening frame and the second to begin a couple's calendar. What a couple has
 * seen is read from the recorded events and user properties, and compared with where the sections
 * stand.
 */
#include "devpanel/master_dev.h"
#include "home/master_home_screen.h"
#include "home/section/specific_section.h"
#include "home/tabs/section_tabs.h"
#include "journeys/journey.h"
#include "records/info_portfolio.h"
#include "remote/master_production_build_settings.h"
#include "stores/database_ab_setup.h"
#include "stores/database_section_view.h"
#include "stores/profile/database_profile.h"
#include "support/views.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <set>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Searches depth first, beginning with the item itself, and answers the first match or null. It
// only reads the tree, so slots that are not built yet stay that way.
const QQuickItem* Find_Item(const QQuickItem& item, const QString& name) {
    if (item.objectName() == name) {
        return &item;
    }
    for (const QQuickItem* child : item.childItems()) {
        if (const QQuickItem* found = Find_Item(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The first column on a screen that builds its items as they come into sight of its scroll view.
const QQuickItem* Find_Column(const QQuickItem& item) {
    // An item without this property yields an empty value, which converts to a null pointer, so
    // ordinary items are passed over.
    if (item.property("sight").value<QQuickItem*>()) {
        return &item;
    }
    for (const QQuickItem* child : item.childItems()) {
        if (const QQuickItem* found = Find_Column(*child)) {
            return found;
        }
    }
    return nullptr;
}

// Null when the screen has no such column. Offset relies on there being one, which Open_Home has
// proved by finding a slot put off.
QQuickItem* Sight_Of(const QQuickItem& screen) {
    const QQuickItem* column = Find_Column(screen);
    return column ? column->property("sight").value<QQuickItem*>() : nullptr;
}

// The slots of that column, with where each starts on the window, and the bottom of its sight.
struct Column_Slot {
    const QQuickItem* item;
    // A section that is not to be shown keeps its slot in the column, so the same index means the
    // same section in two readings.
    bool shown;
    // Whether the slot holds its item already, which a shown section may still lack in the first
    // frame.
    bool built;
    // The reverse of the slot's own near: the section waits for a later frame or for someone to
    // read the screen.
    bool put_off;
    // In the window's coordinates, so it can be held against the bottom of the sight.
    double top;
};

// A snapshot of the moment: the flags do not follow later frames, so the tests call this again
// after waiting. Without a column it answers no slots and a bottom of 0.
std::pair<std::vector<Column_Slot>, double> Slots_In_Sight(const QQuickItem& screen) {
    const QQuickItem* column = Find_Column(screen);
    if (!column) {
        return {};
    }
    std::vector<Column_Slot> cells;
    for (const QQuickItem* slot : column->childItems()) {
        // Only slots have near, so whatever else the column holds is left out.
        if (slot->property("near").isValid()) {
            const auto* view = slot->property("view").value<QObject*>();
            cells.push_back({.item = slot,
                             .shown = view && view->property("active").toBool(),
                             .built = slot->property("item").value<QQuickItem*>() != nullptr,
                             .put_off = !slot->property("near").toBool(),
                             .top = slot->mapToScene({}).y()});
        }
    }
    const QQuickItem* sight = Sight_Of(screen);
    // The sight is the scroll view itself and does not move with its content, so this bottom edge
    // stays the same however far home is scrolled.
    return {cells, sight->mapToScene({0, sight->height()}).y()};
}

class Home_Journey : public Journey {
protected:
    void SetUp() override { phone.Skip_Welcome(); }

    // Takes a share of the way, 0 for the top and 1 for the end, and gives the screen a moment to
    // notice what came into view.
    void Scroll(double to) {
        driver->Scroll(to);
        Wait(0.2);
    }
    [[nodiscard]] std::size_t Count(std::string_view event) const { return phone.analytics.Named(event).size(); }
    // The property is named after screen and section, as in U_Section_Saw_Ever_ThisWeek-Explore.
    [[nodiscard]] bool Saw(const std::string& section) const {
        return phone.analytics.user_properties.contains("U_Section_Saw_Ever_" + section);
    }
    // Matches a part of the text and answers the first target that has it. When none does, the
    // answer is an empty target, whose command is empty too, and callers can test for that.
    [[nodiscard]] drive::Target Find(const std::string& text) {
        const auto targets = driver->Targets();
        const auto found = std::ranges::find_if(
            targets, [&](const auto& target) { return target.text.find(text) != std::string::npos; });
        return found == targets.end() ? drive::Target() : *found;
    }
};

TEST_F(Home_Journey, The_footer_opens_one_tab_at_a_time_and_loses_the_score_under_its_switch) {
    Start();
    EXPECT_THAT(driver->Texts(), Contains("Maya & Tom"));
    // The other tabs are built out of sight while the first is read, so that opening one only draws it.
    Wait(0.5);
    EXPECT_THAT(phone.Screens(), ElementsAre("Canvas_Home_ThisWeek"));
    for (const char* tab : {"Canvas_Home_Explore", "Canvas_Home_Score", "Canvas_Home_Settings"}) {
        const QQuickItem* slot = Find_Item(*driver->Get_Window().contentItem(), QString::fromLatin1(tab));
        ASSERT_NE(slot, nullptr) << tab;
        EXPECT_NE(slot->property("item").value<QQuickItem*>(), nullptr) << tab;
        EXPECT_FALSE(slot->isVisible()) << tab;
    }
    // This week comes last because it is open at the start, so every tap really changes the tab.
    // The exact list then shows that the tab before has closed.
    for (const auto& [caption, tab] :
         {std::pair{"Explore", "Explore"}, {"Score", "Score"}, {"Settings", "Settings"}, {"This week", "ThisWeek"}}) {
        Tap("Open_Canvas", caption);
        EXPECT_THAT(phone.Screens(), ElementsAre(std::string("Canvas_Home_") + tab));
    }
    // This is a reference to the stored record, so the values set in the loop are what the next
    // Enable_Initiate finds.
    auto& version = *phone.Get<settee::Database_AB_Setup>().Get_Info_ViaName("AB_Score_Version");
    version.bln_Value = true;
    // At 2 the tab must be found, so its command is not empty. At 1 it must be gone, and Find
    // answers the empty target. Starting with 2 shows that the switch alone does not remove it.
    for (const float variant : {2.0F, 1.0F}) {
        version.flt_Value = variant;
        phone.Get<settee::Master_Home_Screen>().Enable_Initiate();
        EXPECT_EQ(Find("Score").command.empty(), variant == 1);
    }
}

class Home_After_Welcome : public Journey {
protected:
    // Walks the welcome flow, and reads nothing of the home screen that its last tap opens.
    const QQuickItem* Finish_Welcome() {
        Start();
        for (const char* command : {"Intro_Next", "Personalize_Skip", "Name_Next"}) {
            Tap(command);
        }
        // The last tap goes straight to the driver and the screen is looked up in the item tree,
        // so that the caller still finds the first frame with its sections put off.
        driver->Tap("Gift_Next");
        return Find_Item(*driver->Get_Window().contentItem(), "Canvas_Home_ThisWeek");
    }
};

TEST_F(Home_After_Welcome, The_tap_that_ends_the_welcome_flow_builds_the_sections_in_sight_and_the_others_after_it) {
    Use_Small_German_Phone();
    const auto* screen = Finish_Welcome();
    ASSERT_NE(screen, nullptr);
    const auto first_frame = Slots_In_Sight(*screen).first;
    // Without a section put off, the loop below would hold for a home that was built at once and
    // prove nothing.
    ASSERT_TRUE(std::ranges::any_of(first_frame, [](const auto& slot) { return slot.shown && slot.put_off; }))
        << "the first frame built every section";
    for (std::size_t index = 0; index < first_frame.size(); ++index) {
        // A shown section near the sight is built, a shown one put off is not, and one that is not
        // shown has no item in either case.
        EXPECT_EQ(first_frame[index].built, first_frame[index].shown && !first_frame[index].put_off)
            << "section " << index;
    }
    // What counts as seen is what stands in sight.
    const auto seen = std::ranges::count_if(phone.analytics.user_properties, [](const auto& property) {
        return property.first.starts_with("U_Section_Saw_Ever_ThisWeek-");
    });
    // Sections still waiting must not be recorded as seen, so the two counts agree even though
    // more sections are shown.
    EXPECT_EQ(seen, std::ranges::count_if(first_frame, &Column_Slot::built));

    // Frames alone build the others, a section each, without anyone reading the screen; and those
    // put off are the ones that start below the sight.
    driver->Wait(0.2);
    const auto [cells, sight_end] = Slots_In_Sight(*screen);
    ASSERT_EQ(cells.size(), first_frame.size());
    for (std::size_t index = 0; index < cells.size(); ++index) {
        EXPECT_FALSE(cells[index].put_off) << "section " << index;
        EXPECT_EQ(cells[index].built, cells[index].shown) << "section " << index;
        if (cells[index].shown) {
            // Only now do all sections have their place, so the choice made in the first frame can
            // be checked. If the sight ended at 500, a section starting at 500 must have been put
            // off and one at 499 built at once.
            EXPECT_EQ(cells[index].top >= sight_end, first_frame[index].put_off) << "section " << index;
        }
    }
}

TEST_F(Home_After_Welcome, What_the_driver_reads_includes_the_sections_still_put_off) {
    const auto* screen = Finish_Welcome();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(std::ranges::any_of(Slots_In_Sight(*screen).first, &Column_Slot::put_off));
    // Reading the texts is itself what builds the rest: no time passes between the two looks at
    // the slots.
    EXPECT_FALSE(driver->Texts().empty());
    EXPECT_FALSE(std::ranges::any_of(Slots_In_Sight(*screen).first, &Column_Slot::put_off));
}

// Home is built a few sections a frame, but input in those first frames meets it whole.
struct Phone_Case {
    // Serves as the test's name as well, so it has to differ between the cases and consist of
    // letters, digits or underscores.
    const char* language;
    int width;
    int height;
};

class Home_Early_Input : public Home_After_Welcome, public testing::WithParamInterface<Phone_Case> {
protected:
    // Only the phone is set up here. The welcome stays ahead, since Finish_Welcome needs it, and
    // the app starts there, after these values are in place.
    void SetUp() override {
        phone.device.screen = {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        phone.device.system_language = GetParam().language;
    }

    // Ends the welcome flow, and answers the home screen that it opens, its sections still put off.
    const QQuickItem& Open_Home() {
        const auto* screen = Finish_Welcome();
        if (!screen || !std::ranges::any_of(Slots_In_Sight(*screen).first, &Column_Slot::put_off)) {
            // GoogleTest's fatal assertions need a function that returns nothing, and this one
            // returns a reference, so it throws, which fails the test just the same.
            throw std::runtime_error("home did not open with sections put off");
        }
        return *screen;
    }
    // The distance scrolled from the top in pixels: 0 at the top, growing towards the end.
    [[nodiscard]] double Offset(const QQuickItem& screen) const {
        return Sight_Of(screen)->property("contentY").toDouble();
    }
    [[nodiscard]] std::size_t Stops() const { return phone.analytics.Named("Scroll_Stopped").size(); }
    // Back at the top, with time for a stop to be recorded anew.
    void Back_To_Top() {
        driver->Scroll(0);
        driver->Wait(1.5);
    }
};

TEST_P(Home_Early_Input, A_scroll_to_the_end_in_the_frame_home_opens_stays_at_the_end_and_sees_what_stands_there) {
    const QQuickItem& screen = Open_Home();
    driver->Scroll(1);
    // Taken at once and compared after a second, so sections built later may neither move the page
    // nor push its end further down.
    const double reached = Offset(screen);
    driver->Wait(1);
    const QQuickItem& sight = *Sight_Of(screen);
    EXPECT_EQ(Offset(screen), reached);
    // The furthest offset is the height of the content less that of the view, with a pixel left
    // for rounding.
    EXPECT_NEAR(reached, sight.property("contentHeight").toDouble() - sight.height(), 1);

    // Seen are the sections that stood in sight as home opened, and those that stand there at the end.
    const QRectF view = sight.mapRectToScene(QRectF(0, 0, sight.width(), sight.height()));
    std::set<std::string> in_sight;
    for (const auto& section : phone.Get<settee::Specific_Home_Screen_ThisWeek>().Get_List_Specific_Section()) {
        const auto place = phone.world->Measure(*section);
        // A section that isn't shown is passed over before its place is required, as it need not
        // have one.
        if (!section->Get_Is_Section_Legit()) {
            continue;
        }
        ASSERT_TRUE(place) << section->Get_Section_Name();
        // Places are measured with the page at its end, so adding the distance scrolled gives
        // where a section stood at the opening. With 900 scrolled, one measured at -700 stood at
        // 200 then, and lies above the view now.
        for (const double back : {reached, 0.0}) {
            // Both comparisons are strict: a section that only touches the edge of the view is not
            // in sight.
            if (const double top = place->y + back; top < view.bottom() && view.top() < top + place->height) {
                in_sight.insert(section->Get_Screen_Name_Mixpanel() + "-" + section->Get_Section_Name());
            }
        }
    }
    std::set<std::string> seen;
    for (const auto& property : phone.analytics.user_properties) {
        if (const std::string prefix = "U_Section_Saw_Ever_"; property.first.starts_with(prefix)) {
            seen.insert(property.first.substr(prefix.size()));
        }
    }
    // The sets must be equal, so a section that the jump merely passed over counts as an error
    // just like one that was missed.
    EXPECT_EQ(seen, in_sight);
}

TEST_P(Home_Early_Input, A_drag_in_the_frame_home_opens_moves_home_as_a_later_one_and_its_stop_is_recorded_at_rest) {
    const QQuickItem& screen = Open_Home();
    const auto drag = [&] {
        // The finger starts in the middle, seven tenths down, and moves up by half the screen. At
        // 390 by 844 that is from about 591 to 169, which stays within the window.
        driver->Drag(static_cast<float>(GetParam().width) / 2, static_cast<float>(GetParam().height) * 0.7F, 0,
                     -static_cast<float>(GetParam().height) / 2);
        driver->Wait(1.5);
        return Offset(screen);
    };
    const double early = drag();
    EXPECT_EQ(Stops(), 1U);
    Back_To_Top();
    EXPECT_EQ(drag(), early);
    // One stop for each drag: the way back to the top in between must not add one.
    EXPECT_EQ(Stops(), 2U);
}

TEST_P(Home_Early_Input, The_wheel_turned_in_the_frame_home_opens_moves_home_as_later) {
    const QQuickItem& screen = Open_Home();
    const auto turn = [&] {
        const QPointF point(GetParam().width / 2.0, GetParam().height / 2.0);
        // A quick turn: its notches come within the first frame, stamped a few milliseconds apart on
        // the phone's clock, since the view tells the speed from the stamps.
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(phone.clock.elapsed).count();
        // Each notch is 120, Qt's measure for one step of an ordinary wheel, and the stamps run
        // from now to now plus 12 milliseconds.
        for (int notch = 0; notch < 4; ++notch) {
            QWheelEvent wheel(point, point, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            wheel.setTimestamp(now + static_cast<std::chrono::milliseconds::rep>(notch) * 4);
            // sendEvent delivers at once, so all four notches arrive before another frame can be
            // drawn.
            QCoreApplication::sendEvent(&driver->Get_Window(), &wheel);
        }
        // The phone draws each frame of the throw that follows.
        for (int frame = 0; frame < fake::Phone::frames_per_second * 2; ++frame) {
            driver->Wait(1.0 / fake::Phone::frames_per_second);
        }
        return Offset(screen);
    };
    const double early = turn();
    // Had the wheel moved nothing, both turns would end at 0 and the comparison below would hold
    // for no reason.
    EXPECT_GT(early, 0);
    Back_To_Top();
    EXPECT_EQ(turn(), early);
}

TEST_P(Home_Early_Input, End_pressed_in_the_frame_home_opens_goes_to_the_end_of_the_whole_column) {
    const QQuickItem& screen = Open_Home();
    QTest::keyClick(&driver->Get_Window(), Qt::Key_End);
    // Read directly after the key, before any frame, so the end must already allow for the
    // sections that were still put off.
    const double reached = Offset(screen);
    driver->Wait(1);
    const QQuickItem& sight = *Sight_Of(screen);
    EXPECT_EQ(Offset(screen), reached);
    EXPECT_NEAR(reached, sight.property("contentHeight").toDouble() - sight.height(), 1);
}

INSTANTIATE_TEST_SUITE_P(Phones, Home_Early_Input,
                         testing::Values(Phone_Case{"English", 390, 844}, Phone_Case{"German", 320, 568},
                                         Phone_Case{"Polish", 320, 568}),
                         [](const auto& phone_case) { return std::string(phone_case.param.language); });

TEST_F(Home_Journey, A_name_of_a_megabyte_in_the_profile_leaves_home_and_the_first_card_as_they_are) {
    // The height of everything that home scrolls through, read after two seconds so that the
    // sections put off have been built and count.
    const auto home_height = [this] {
        Wait(2);
        const QQuickItem* screen = Find_Item(*driver->Get_Window().contentItem(), "Canvas_Home_ThisWeek");
        return screen ? Sight_Of(*screen)->property("contentHeight").toDouble() : 0.0;
    };
    // Counts bytes and not characters, so the ellipsis of a shortened name weighs three.
    const auto longest_text = [this] {
        std::size_t longest = 0;
        for (const auto& text : driver->Texts()) {
            longest = std::max(longest, text.size());
        }
        return longest;
    };
    // Runs once with short names and once with the long one, so the limits below are relative to
    // the same card and not to fixed sizes.
    const auto first_card = [&] {
        Tap("Activity_Pack_Interact");
        Tap("Start");
        const std::size_t longest = longest_text();
        Look();
        return longest;
    };
    Start();
    const double short_home = home_height();
    const std::size_t short_card = first_card();

    // 1 << 20 is 1,048,576 letters. The app is started again afterwards, so home is set up from
    // the beginning with this name.
    phone.Get<settee::Database_Profile>().Set_List_Portfolio(
        {settee::Make<settee::Info_Portfolio>({.int_ID = 1, .str_Name = "Maya " + std::string(1 << 20, 'a')}),
         settee::Make<settee::Info_Portfolio>({.int_ID = 2, .str_Name = "Tom"})});
    Start();
    // The five characters of "Maya " and 34 letters make 39, and the ellipsis fills the fortieth.
    // The other name is short enough to stay whole.
    EXPECT_THAT(driver->Texts(), Contains("Maya " + std::string(34, 'a') + "… & Tom"));
    // Each name may take a line more where it stands, but no more than that.
    EXPECT_LT(home_height(), short_home + 400);
    // Leaves room for two names of 40, so 80 bytes more than the card had with short ones.
    EXPECT_LT(first_card(), short_card + std::size_t{2} * 40);
}

TEST_F(Home_Journey, Sections_count_as_seen_when_they_come_into_view) {
    Start();
    EXPECT_TRUE(Saw("ThisWeek-Question of the Day"));
    EXPECT_FALSE(Saw("ThisWeek-Explore"));
    Scroll(1);
    EXPECT_TRUE(Saw("ThisWeek-Explore"));
    Scroll(0.9);
    // This pause is long enough for a stop to be recorded. The 0.2 seconds that Scroll waits are
    // not, so the visits to the end and the top leave the count at one.
    Wait(1.5);
    Scroll(0);
    EXPECT_EQ(Count("Scroll_Stopped"), 1U);

    Tap("View_And_Scroll");
    EXPECT_TRUE(Saw("Explore-Browse by type"));
    // The button leads to one section of Explore, and those further down must not count as seen
    // because their tab was opened.
    EXPECT_FALSE(Saw("Explore-Other"));
}

TEST_F(Home_Journey, A_carousel_snaps_sideways_and_lets_the_page_scroll) {
    Start();
    const auto weekly = phone.Get<settee::Master_Home_Screen>().Get_Specific_Section_ViaSectionName("Weekly Picks");
    // The name is taken from what the section shows, since the picks depend on the week and can't
    // be written down here.
    const auto tile = Find(fake::Shown<std::string>(*weekly, "activities.items.0.name.text"));
    driver->Drag(300, tile.rect.y + 50, -150, 0);
    Wait(1);
    EXPECT_EQ(Count("Section_Scroll"), 1U);
    // The finger moved 150, but the tile must have moved by its own width and the gap of 12: the
    // carousel comes to rest on a tile and not where it was let go.
    EXPECT_EQ(Find(tile.text).rect.x, tile.rect.x - tile.rect.width - 12);
    driver->Drag(200, tile.rect.y + 50, 0, -200);
    Wait(1);
    // A drag up that begins on the carousel has to move the page. Of its 200 only more than 100
    // are required.
    EXPECT_LT(Find(tile.text).rect.y, tile.rect.y - 100);
    // Neither drag may be taken for a tap on the tile where it began.
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Home_ThisWeek");

    Tap(fake::Shown<std::string>(*weekly, "activities.items.4.command"),
        fake::Shown<std::string>(*weekly, "activities.items.4.name.text"));
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Pack_Introduction");
}

TEST_F(Home_Journey, A_topic_leads_to_its_activities) {
    Start();
    Tap("Open_Canvas", "Explore");
    Tap("Open_Section_Activity", "Questions");
    Scroll(1);
    Tap("Close");
    Tap("Open_Section_Activity", "Conflict");
    EXPECT_THAT(driver->Texts(), Not(Contains("Family trees")));
    Tap("Activity_Pack_Interact", "Making up");
    EXPECT_THAT(phone.Screens(),
                ElementsAre("Canvas_Home_Explore", "Canvas_Explore_Detail", "Canvas_Pack_Introduction"));
    // Two topics were opened, but only Questions has been closed: Conflict still lies beneath the
    // pack.
    EXPECT_EQ(Count("Explore-Detail_Close"), 1U);

    // A type lists every activity of it, and leads into the one chosen.
    Tap("Close");
    // The first Close left the pack, and this one leaves the topic, which brings back Explore with
    // its list of types.
    Tap("Close");
    Tap("Open_Section_Activity", "Quizzes");
    EXPECT_EQ(std::ranges::count(driver->Targets(), "Activity_Quiz_Interact", &drive::Target::command), 4);
    Tap("Activity_Quiz_Interact", "storm");
    Tap("Start");
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Quiz_Play");
}

TEST_F(Home_Journey, Every_settings_row_acts) {
    Start();
    Tap("Open_Canvas", "Settings");
    for (const auto* row : {"Portfolio", "Goal", "Language", "Notification", "ShareFeedback"}) {
        Tap(row);
        // Settings itself and the sheet that the row opened. Each sheet is closed again, so the
        // count starts from one for the next row.
        EXPECT_EQ(phone.Screens().size(), 2U) << row;
        Tap("Close");
    }
    for (const auto& [row, event] : {std::pair{"ContactUs", "Settings_Contact"},
                                     {"RateUs", "Settings_RateUs"},
                                     {"ShareApp", "Share_Application"},
                                     {"Social_IG", "Settings_IG"},
                                     {"Social_TikTok", "Settings_TikTok"},
                                     {"Social_FB", "Settings_FB"},
                                     {"CopyUserID", "Settings_CopyID"}}) {
        Tap(row);
        EXPECT_EQ(Count(event), 1U) << row;
    }
    // Contact, rating and the three social rows each open a link, and the set makes sure that no
    // two are the same. Sharing and copying leave theirs elsewhere, as checked next.
    EXPECT_EQ(std::set(phone.outside.links.begin(), phone.outside.links.end()).size(), 5U);
    EXPECT_EQ(phone.outside.shares.size(), 1U);
    EXPECT_EQ(phone.device.clipboard, phone.device.id);
    EXPECT_THAT(driver->Texts(), Contains("Your user ID has been copied."));

    phone.Get<settee::Master_Production_Build_Settings>().Set_Is_Notifications_Allowed(false);
    // The tab is opened anew after the setting changed, so its rows are read as they stand without
    // reminders.
    Tap("Open_Canvas", "Settings");
    EXPECT_THAT(driver->Texts(), Not(Contains("Reminders")));
}

// Wednesday 5 March 2025 is the couple's first evening; the week turns on the Monday after.
class Home_Days : public Home_Journey {
protected:
    // The couple passes the welcome flow the short way, which leaves its questions answered with nothing.
    void SetUp() override {}
    // Every call sets the clock and starts the app again on the same phone, so what the couple did
    // on earlier days carries over.
    void Start_On(const std::string& day, const std::string& time = "20:00:00") {
        phone.Set_Clock("2025-03-" + day + " " + time);
        Start();
        // The exchange answers the old value and sets the new one in one step, so the welcome is
        // walked on the first start only.
        if (!std::exchange(_has_welcome_passed, true)) {
            for (const char* command : {"Intro_Next", "Personalize_Skip", "Name_Next", "Gift_Next"}) {
                Tap(command);
            }
        }
    }
    bool _has_welcome_passed = false;
    // Compares whole texts, so "7 days left" is not found inside a longer sentence.
    [[nodiscard]] bool Shows(const std::string& text) { return std::ranges::count(driver->Texts(), text) > 0; }
    [[nodiscard]] std::set<std::string> Weekly_Picks() const {
        const auto weekly = phone.Get<settee::Master_Home_Screen>().Get_Specific_Section_ViaSectionName("Weekly Picks");
        // A set, because the order of the picks does not matter. A pick shown twice would make it
        // smaller and fail the count of ten.
        std::set<std::string> names;
        for (int item = 0; item < 5; ++item) {
            names.insert(fake::Shown<std::string>(*weekly, "activities.items." + std::to_string(item) + ".name.text"));
        }
        return names;
    }
    static constexpr const char* welcome = "To get you started";
    static constexpr const char* reminder = "How are you two doing?";
    static constexpr const char* question = "What are you hoping for?";
};

TEST_F(Home_Days, Sections_appear_refresh_and_expire_by_their_rules_across_days_and_weeks) {
    Start_On("05");
    EXPECT_TRUE(Shows(welcome));
    // Seven days belong to the welcome section, and five lead from Wednesday the 5th to Monday the
    // 10th, when the picks change.
    EXPECT_TRUE(Shows("7 days left"));
    EXPECT_TRUE(Shows("5 days left"));
    EXPECT_FALSE(Shows(reminder));
    const auto first_week = Weekly_Picks();
    // The daily activity is known by its position, the fifth text on the screen, so a text added
    // above it would shift what is compared.
    const auto first_daily = driver->Texts().at(4);

    // The reminder waits for a second day of use, then rests while the question of the goal has its turn.
    Start_On("06");
    EXPECT_TRUE(Shows(reminder));
    EXPECT_FALSE(Shows(question));
    EXPECT_TRUE(Shows("6 days left"));
    EXPECT_NE(driver->Texts().at(4), first_daily);
    Start_On("07");
    EXPECT_FALSE(Shows(reminder));
    EXPECT_TRUE(Shows(question));
    EXPECT_EQ(Weekly_Picks(), first_week);

    // Monday brings new picks for the whole week.
    Start_On("10", "00:00:05");
    EXPECT_TRUE(Shows("7 days left"));
    std::set<std::string> both_weeks = first_week;
    both_weeks.merge(Weekly_Picks());
    // Five picks from each week make ten only if none returns: merging adds a name once, so a
    // single repeated pick would leave nine.
    EXPECT_EQ(both_weeks.size(), 10U);
    EXPECT_EQ(Count("Section_Refresh"), 2U);

    // The welcome section lasts seven days from the midnight before the first evening, and ends while
    // it is on screen.
    Start_On("11", "23:59:58");
    EXPECT_TRUE(Shows(welcome));
    // Three seconds from 23:59:58 cross midnight into the 12th. The 5th to the 11th are the seven
    // days, and the app is not restarted in between.
    Wait(3);
    EXPECT_FALSE(Shows(welcome));
    Start_On("12");
    EXPECT_FALSE(Shows(welcome));
}

TEST_F(Home_Days, A_shown_reminder_blocks_the_sections_after_it_and_gives_way_once_the_check_in_is_done) {
    Start_On("05");
    // Without its rest the reminder would stay for as long as a check-in is due.
    auto& rules = phone.Get<settee::Database_Section_View>();
    rules.Get_Info_ViaID(1100)->bln_F_Has_CD = false;
    // Start_On starts the app again, so the changed rule is saved to outlast that.
    rules.Save_File();
    Start_On("06");
    Start_On("07");
    EXPECT_TRUE(Shows(reminder));
    EXPECT_FALSE(Shows(question));

    Tap("Open_Score_Screen");
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Home_Score");
    Tap("Score_Play");
    Tap("Start");
    Tap("Next");
    // Goes on until no further card is offered, so the test need not know how many questions the
    // check-in has.
    while (std::ranges::count(driver->Targets(), "Card_Next", &drive::Target::command) > 0) {
        Tap("Card_Next");
    }
    Wait(7);
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Score_Finished");

    // An hour later on the same day, so it is the finished check-in that ends the reminder, and
    // not a new date.
    Start_On("07", "21:00:00");
    // The check-in may have earned achievements, none or several, and each would lie over the home
    // screen that is read next.
    while (phone.Top_Screen() == "Canvas_Achievement_Earned") {
        Tap("Accept");
    }
    EXPECT_FALSE(Shows(reminder));
    EXPECT_TRUE(Shows(question));
}

TEST_F(Home_Journey, On_the_smallest_phone_the_score_tab_starts_a_check_in_without_scrolling) {
    Use_Small_German_Phone();
    Start();
    // The tab is chosen by its place in the footer, because its caption is German here.
    Tap("Open_Canvas", {}, 2);
    const auto targets = driver->Targets();
    const auto start = std::ranges::find(targets, "Score_Play", &drive::Target::command);
    const auto footer = std::ranges::find(targets, "Open_Canvas", &drive::Target::command);
    ASSERT_NE(start, targets.end());
    ASSERT_NE(footer, targets.end());
    // The button's lower edge may touch the top of the footer but not pass beneath it, with the
    // page still unscrolled.
    EXPECT_LE(start->rect.y + start->rect.height, footer->rect.y);
}

class Home_Layout : public Home_Journey, public testing::WithParamInterface<bool> {};

TEST_P(Home_Layout, Every_tab_and_every_section_fits) {
    if (GetParam()) {
        Use_Small_German_Phone();
    }
    Start();
    // The switch is set before home is initiated again, so the sections are laid out with it on.
    phone.Get<settee::Master_Dev>().Get_Switches()._bln_Game_ShowAllActivity = true;
    phone.Get<settee::Master_Home_Screen>().Enable_Initiate();
    // Explore comes last, since the activity sections tapped after the loop are on that tab.
    for (const int tab : {0, 3, 1}) {
        Tap("Open_Canvas", {}, tab);
        for (const double to : {0.25, 1.0}) {
            Scroll(to);
        }
    }
    Tap("Open_Section_Activity");
    Tap("Close");
    Tap("Open_Section_Activity", {}, 5);
}

INSTANTIATE_TEST_SUITE_P(Small_German_Phone, Home_Layout, testing::Bool());

} // namespace
