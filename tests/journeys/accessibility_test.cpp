// What assistive technology reads and does on the controls: their roles, states, names and values,
// and the Press and Toggle actions, which press only what a tap could press.
#include "drive/inspection.h"
#include "frame/texts/master_loc.h"
#include "journeys/journey.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/master_achievement_earned.h"
#include "progress/achievement/master_achievement_list.h"
#include "progress/achievement/triggers.h"
#include "progress/summary/master_progress_summary.h"
#include "stores/database_activity.h"
#include "stores/database_card.h"
#include "support/pack_play.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

namespace {

class Accessibility_Journey : public Journey {
protected:
    // Assistive technology is on from the start, as a screen reader's user has it: Qt hands a control
    // its own role as it comes on.
    Accessibility_Journey() { QAccessible::setActive(true); }
    ~Accessibility_Journey() override { QAccessible::setActive(false); }

    void SetUp() override {
        Start();
        Tap("Intro_Next");
    }

    // The targets of the top screen with that command, in layout order.
    std::vector<QQuickItem*> With_Command(const std::string& command) {
        std::vector<QQuickItem*> found;
        for (QQuickItem* target : drive::Targets_In(driver->Get_Window().contentItem())) {
            if (target->property("command").toString().toStdString() == command) {
                found.push_back(target);
            }
        }
        return found;
    }

    static QAccessibleInterface& Reader(QQuickItem& item) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&item);
        EXPECT_NE(reader, nullptr);
        return *reader;
    }

    // Does the action as a reader would, then lets the input block pass.
    void Act(QQuickItem& item, const QString& action) {
        QAccessibleActionInterface* actions = Reader(item).actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(action)) << actions->actionNames().join(',').toStdString();
        actions->doAction(action);
        Wait(0.5);
    }

    // How many times the reader's tree at and below this node holds the name.
    static int Heard(QAccessibleInterface& node, const QString& name) {
        int times = node.text(QAccessible::Name) == name ? 1 : 0;
        for (int i = 0; i < node.childCount(); ++i) {
            if (QAccessibleInterface* child = node.child(i)) {
                times += Heard(*child, name);
            }
        }
        return times;
    }

    // The first shown node at or below this one with the role.
    static QAccessibleInterface* With_Role(QAccessibleInterface& node, QAccessible::Role role) {
        if (node.state().invisible) {
            return nullptr;
        }
        if (node.role() == role) {
            return &node;
        }
        for (int i = 0; i < node.childCount(); ++i) {
            if (QAccessibleInterface* child = node.child(i)) {
                if (QAccessibleInterface* found = With_Role(*child, role)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    QAccessibleInterface* With_Role(QAccessible::Role role) {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&driver->Get_Window());
        return window ? With_Role(*window, role) : nullptr;
    }
    // Home again through the screens that follow a result, by the main action of each.
    void Home_Through_The_Chain() {
        for (int screens = 0; screens < 12 && !phone.Top_Screen().starts_with("Canvas_Home"); ++screens) {
            for (const char* action : {"Continue", "Accept", "Later", "Notnow", "Close"}) {
                if (!With_Command(action).empty()) {
                    Tap(action);
                    break;
                }
            }
        }
    }
    // The names of the shown nodes of the reader's tree, in its order.
    std::vector<std::string> Shown_Names() {
        std::vector<std::string> names;
        const auto walk = [&names](const auto& self, QAccessibleInterface& node) -> void {
            if (node.state().invisible) {
                return;
            }
            names.push_back(node.text(QAccessible::Name).toStdString());
            for (int i = 0; i < node.childCount(); ++i) {
                if (QAccessibleInterface* child = node.child(i)) {
                    self(self, *child);
                }
            }
        };
        walk(walk, *QAccessible::queryAccessibleInterface(&driver->Get_Window()));
        return names;
    }
    // What a reader says of the control with the focus, as Orca does: its name, then its description.
    std::string Focus_Heard() {
        QQuickItem* focused = driver->Get_Window().activeFocusItem();
        if (!focused) {
            return "nothing";
        }
        QAccessibleInterface& reader = Reader(*focused);
        return (reader.text(QAccessible::Name) + " | " + reader.text(QAccessible::Description)).toStdString();
    }
};

class Accessibility_After_Welcome : public Accessibility_Journey {
protected:
    void SetUp() override {
        phone.Skip_Welcome();
        Start();
    }
};

TEST_F(Accessibility_Journey, Options_are_check_boxes_that_the_rules_alone_check_and_a_pick_says_its_place) {
    Tap("Personalize_Next");
    auto options = With_Command("Switch_Active");
    ASSERT_GE(options.size(), 3U);
    QQuickItem& first = *options[0];
    QQuickItem& third = *options[2];
    for (QQuickItem* option : options) {
        EXPECT_EQ(Reader(*option).role(), QAccessible::CheckBox);
        EXPECT_FALSE(Reader(*option).state().checked);
    }
    const QString name = Reader(first).text(QAccessible::Name);

    // Next lies under a cover until there is an answer: neither a tap nor Press gets past it.
    QQuickItem& next = *With_Command("MoreInfo_Next").at(0);
    Act(next, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(With_Command("MoreInfo_Next").size(), 1U);
    EXPECT_EQ(Reader(first).text(QAccessible::Name), name) << "still the first question";

    Act(third, QAccessibleActionInterface::toggleAction());
    Tap("Switch_Active", {}, 0);
    EXPECT_TRUE(Reader(third).state().checked);
    EXPECT_TRUE(Reader(first).state().checked);
    EXPECT_EQ(Reader(third).text(QAccessible::Name).right(6), QStringLiteral("1 of 2"));
    EXPECT_EQ(Reader(first).text(QAccessible::Name), name + QStringLiteral(", 2 of 2"));

    // Toggled off by Press, as by a tap; the other pick moves up.
    Act(third, QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Reader(third).state().checked);
    EXPECT_EQ(Reader(first).text(QAccessible::Name), name + QStringLiteral(", 1 of 1"));

    // The options are a group named by their question.
    QAccessibleInterface* group = Reader(first).parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("What would you like more of?"));

    Act(*With_Command("MoreInfo_Next").at(0), QAccessibleActionInterface::pressAction());
    EXPECT_NE(Reader(*With_Command("Switch_Active").at(0)).text(QAccessible::Name), name) << "on to the next question";
}

TEST_F(Accessibility_Journey, The_options_of_a_question_that_takes_one_are_radio_buttons_checked_by_the_rules) {
    Tap("Personalize_Next");
    for (int question = 0; question < 3; ++question) {
        Tap("MoreInfo_Skip");
    }
    const auto options = With_Command("Switch_Active");
    ASSERT_GE(options.size(), 4U);
    std::vector<QQuickItem*> yes;
    for (QQuickItem* option : options) {
        EXPECT_EQ(Reader(*option).role(), QAccessible::RadioButton);
        EXPECT_FALSE(Reader(*option).state().checked);
        if (Reader(*option).text(QAccessible::Name) == QStringLiteral("Yes")) {
            yes.push_back(option);
        }
    }
    ASSERT_EQ(yes.size(), 2U) << "two questions, each with its Yes";
    EXPECT_EQ(Reader(*yes[0]).parent()->text(QAccessible::Name), QStringLiteral("Do you live together?"));
    EXPECT_EQ(Reader(*yes[1]).parent()->text(QAccessible::Name), QStringLiteral("Do you have children?"));

    Act(*yes[0], QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(Reader(*yes[0]).state().checked);
    EXPECT_FALSE(Reader(*yes[1]).state().checked) << "the other question's Yes";

    // Another answer to the same question takes the place of the first, by Press as by a tap.
    QQuickItem& other = *options.at(1);
    ASSERT_EQ(Reader(other).parent()->text(QAccessible::Name), QStringLiteral("Do you live together?"));
    Act(other, QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Reader(other).state().checked);
    EXPECT_FALSE(Reader(*yes[0]).state().checked);
    EXPECT_EQ(Reader(other).role(), QAccessible::RadioButton);
}

TEST_F(Accessibility_Journey, A_dropdown_is_named_by_its_question_and_heard_with_its_choice) {
    Tap("Personalize_Next");
    Tap("MoreInfo_Skip");
    Tap("MoreInfo_Skip");
    const drive::Items boxes = drive::Shown_Controls(driver->Get_Window().contentItem(), {"QQuickComboBox"});
    ASSERT_FALSE(boxes.empty());
    QAccessibleInterface& box = Reader(*boxes[0]);
    EXPECT_EQ(box.role(), QAccessible::ComboBox);
    // The choice is its value, which a reader reads as the box's text.
    const auto choice = [&box] {
        QAccessibleTextInterface* text = box.textInterface();
        return text ? text->text(0, text->characterCount()) : QStringLiteral("no text");
    };
    EXPECT_EQ(box.text(QAccessible::Name), QStringLiteral("Where are you two at?"));
    EXPECT_EQ(choice(), QStringLiteral("Choose…"));
    EXPECT_EQ(box.text(QAccessible::Description), QString());

    driver->Choose(2);
    Wait(0.5);
    EXPECT_EQ(box.text(QAccessible::Name), QStringLiteral("Where are you two at?"));
    EXPECT_EQ(choice(), QStringLiteral("Dating"));
    EXPECT_EQ(box.text(QAccessible::Description), QString());

    // The arrows choose with the list closed; a reader says nothing of a combo box's new text, so the box
    // tells the choice as its description, which a reader says of the control in focus, until the focus leaves.
    ASSERT_EQ(Tab_To([&](const QQuickItem& item) { return &item == boxes[0]; }), boxes[0]);
    Press(Qt::Key_Down);
    EXPECT_NE(choice(), QStringLiteral("Dating"));
    EXPECT_EQ(box.text(QAccessible::Description), choice());
    Press(Qt::Key_Up);
    EXPECT_EQ(box.text(QAccessible::Description), QStringLiteral("Dating"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(box.text(QAccessible::Description), QString());
}

TEST_F(Accessibility_Journey, A_field_is_named_by_its_label_and_its_example_is_heard_only_while_it_is_empty) {
    Tap("Personalize_Skip");
    const drive::Items fields = drive::Shown_Controls(driver->Get_Window().contentItem(), {"QQuickTextField"});
    ASSERT_EQ(fields.size(), 2U);
    QAccessibleInterface& field = Reader(*fields[0]);
    EXPECT_EQ(field.text(QAccessible::Name), QStringLiteral("Your name"));
    EXPECT_EQ(field.text(QAccessible::Description), QStringLiteral("Sunshine"));
    driver->Type("Ann", 0);
    EXPECT_EQ(field.text(QAccessible::Name), QStringLiteral("Your name"));
    EXPECT_EQ(field.text(QAccessible::Description), QString());

    // The visible label is that name, and is not heard a second time.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&driver->Get_Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Heard(*window, QStringLiteral("Your name")), 1);
}

TEST_F(Accessibility_After_Welcome, The_tab_bar_is_a_list_of_page_tabs_with_the_open_one_selected) {
    const auto tabs = With_Command("Open_Canvas");
    ASSERT_EQ(tabs.size(), 4U);
    for (const auto& [open, caption] :
         {std::pair{0, "This week"}, {1, "Explore"}, {2, "Score"}, {3, "Settings"}, {0, "This week"}}) {
        Tap("Open_Canvas", caption);
        for (int tab = 0; tab < 4; ++tab) {
            QAccessibleInterface& reader = Reader(*With_Command("Open_Canvas").at(tab));
            EXPECT_EQ(reader.role(), QAccessible::PageTab);
            EXPECT_EQ(reader.parent()->role(), QAccessible::PageTabList);
            EXPECT_TRUE(reader.state().selectable);
            EXPECT_EQ(reader.state().selected, tab == open) << caption << " open, tab " << tab;
        }
    }
    // Press opens a tab as a tap does.
    Act(*With_Command("Open_Canvas").at(1), QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Reader(*With_Command("Open_Canvas").at(1)).state().selected);
    EXPECT_FALSE(Reader(*With_Command("Open_Canvas").at(0)).state().selected);

    // The arrows go from tab to tab, round at the ends, and open none.
    const auto now_tabs = With_Command("Open_Canvas");
    ASSERT_EQ(Tab_To("Open_Canvas"), now_tabs[0]);
    for (const auto& [key, reached] :
         {std::pair{Qt::Key_Right, 1}, {Qt::Key_Left, 0}, {Qt::Key_Left, 3}, {Qt::Key_Right, 0}}) {
        Press(key);
        EXPECT_EQ(driver->Get_Window().activeFocusItem(), now_tabs[static_cast<std::size_t>(reached)]) << reached;
    }
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Home_Explore");
}

// Each reminder's day and time are heard with the reminder's name, as two of them stand on one page.
TEST_F(Accessibility_After_Welcome, Each_reminder_time_is_named_by_its_reminder) {
    Tap("Open_Canvas", "Settings");
    Tap("Notification");
    for (int row = 0; row < 2; ++row) {
        Tap("Toggle", {}, row);
        while (!With_Command("Allow").empty()) {
            Tap("Allow");
        }
    }
    const drive::Items boxes = drive::Shown_Controls(driver->Get_Window().contentItem(), {"QQuickComboBox"});
    std::vector<std::string> names;
    for (QQuickItem* box : boxes) {
        names.push_back(Reader(*box).text(QAccessible::Name).toStdString());
    }
    ASSERT_GE(names.size(), 2U) << phone.Top_Screen();
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size()) << testing::PrintToString(names);
    EXPECT_THAT(names, testing::Each(testing::MatchesRegex(".+: .+")));
}

TEST_F(Accessibility_After_Welcome, A_pack_bar_is_a_progress_bar_whose_value_moves_once_a_card) {
    fake::Open_Activity(phone, 101);
    Wait(0.2);
    Tap("Start");
    Wait(1);
    QAccessibleInterface* bar = With_Role(QAccessible::ProgressBar);
    ASSERT_NE(bar, nullptr);
    QAccessibleValueInterface* value = bar->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    const int first = value->currentValue().toInt();
    value->setCurrentValue(50);
    EXPECT_EQ(value->currentValue().toInt(), first) << "a reader cannot move it";

    // While the fill moves to the next card's share, the value stays; once the fill has been still a
    // moment of the wall clock's time, it is that share.
    const auto fill = [bar] { return bar->object()->property("fill").toDouble(); };
    double was = fill();
    Tap("Card_Next");
    int moving = 0;
    for (Wait(0.05); fill() != was && moving < 200; Wait(0.05), ++moving) {
        was = fill();
        EXPECT_EQ(value->currentValue().toInt(), first) << "on its way, at " << was;
    }
    EXPECT_GT(moving, 3) << "the fill moves over some frames";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Wait(0.1);
    EXPECT_GT(fill(), 0);
    EXPECT_EQ(value->currentValue().toInt(), std::lround(fill() * 100));
}

TEST_F(Accessibility_After_Welcome,
       A_check_in_scale_is_heard_as_whose_it_is_with_its_answer_in_the_words_of_its_labels) {
    Tap("Open_Canvas", "Score");
    Tap("Score_Play");
    Tap("Start");
    Tap("Next");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&driver->Get_Window());
    ASSERT_NE(window, nullptr);
    std::vector<QAccessibleInterface*> scales;
    const auto find = [&scales](const auto& self, QAccessibleInterface& node) -> void {
        for (int i = 0; i < node.childCount(); ++i) {
            if (QAccessibleInterface* child = node.child(i); child && !child->state().invisible) {
                if (child->role() == QAccessible::Slider) {
                    scales.push_back(child);
                }
                self(self, *child);
            }
        }
    };
    find(find, *window);
    ASSERT_EQ(scales.size(), 2U);
    for (QAccessibleInterface* scale : scales) {
        EXPECT_EQ(scale->text(QAccessible::Description), QStringLiteral("Not really, Partly, Very much"));
        EXPECT_EQ(scale->childCount(), 0) << "the track is only drawn";
        ASSERT_NE(scale->valueInterface(), nullptr);
        EXPECT_EQ(scale->valueInterface()->minimumValue().toInt(), 1);
        EXPECT_EQ(scale->valueInterface()->maximumValue().toInt(), 5);
        EXPECT_EQ(scale->valueInterface()->minimumStepSize().toInt(), 1);
    }
    // Where no label stands, the answer lies between the two on either side.
    for (const auto& [share, name, position] : {std::tuple{0.0, "Maya: Not really", 1},
                                                {0.25, "Maya: Between Not really and Partly", 2},
                                                {0.5, "Maya: Partly", 3},
                                                {0.75, "Maya: Between Partly and Very much", 4},
                                                {1.0, "Maya: Very much", 5}}) {
        driver->Scale(share, 0);
        Wait(0.1);
        EXPECT_EQ(scales[0]->text(QAccessible::Name), QString::fromUtf8(name));
        EXPECT_EQ(scales[0]->valueInterface()->currentValue().toInt(), position) << name;
        EXPECT_EQ(scales[1]->text(QAccessible::Name), QStringLiteral("Tom: Partly"));
    }
    // A reader that sets a position moves the knob there, and answers with it.
    scales[1]->valueInterface()->setCurrentValue(2);
    Wait(0.1);
    EXPECT_EQ(scales[1]->text(QAccessible::Name), QStringLiteral("Tom: Between Not really and Partly"));
    EXPECT_EQ(scales[1]->object()->property("element").value<QObject*>()->property("value").toDouble(), 0.25);

    // The words follow the language.
    phone.Get<settee::Master_Loc>().Try_Set_Language("German");
    driver->Scale(1, 0);
    Wait(0.1);
    EXPECT_EQ(scales[0]->text(QAccessible::Name), QStringLiteral("Maya: Absolut"));
    EXPECT_EQ(scales[0]->text(QAccessible::Description), QStringLiteral("Kaum, Teils, Absolut"));
}

// A quiz's scale is heard as a check-in's: whose turn it is with the answer in the words of its labels, then
// all its words; Home and End reach its ends. Its result is heard with what it says, its tile as done, and
// the streak's day by its whole name.
TEST_F(Accessibility_After_Welcome, A_quiz_is_heard_in_its_words_with_whose_turn_it_is_to_a_result_with_its_text) {
    Tap("Activity_Quiz_Interact");
    Tap("Start");
    QQuickItem* scale = Tab_To([](const QQuickItem& item) { return item.inherits("QQuickSlider"); });
    ASSERT_NE(scale, nullptr);
    QAccessibleInterface& reader = Reader(*scale);
    const QStringList words = reader.text(QAccessible::Description).split(QStringLiteral(", "));
    ASSERT_GE(words.size(), 2) << Focus_Heard();
    EXPECT_TRUE(reader.text(QAccessible::Name).startsWith(QStringLiteral("Maya’s turn: "))) << Focus_Heard();
    for (const auto& [key, word] : {std::pair{Qt::Key_End, words.back()}, {Qt::Key_Home, words.front()}}) {
        Press(key);
        EXPECT_EQ(reader.text(QAccessible::Name), QStringLiteral("Maya’s turn: ") + word);
        QAccessibleValueInterface& value = *reader.valueInterface();
        EXPECT_EQ(value.currentValue(), key == Qt::Key_Home ? value.minimumValue() : value.maximumValue());
    }

    while (!With_Command("Card_Next").empty()) {
        Tap("Card_Next");
    }
    Wait(7);
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Quiz_Finished");
    const std::string result = Focus_Heard();
    EXPECT_THAT(result, testing::HasSubstr(" | Maya, here is your result. "));
    EXPECT_GT(result.size(), 80U) << "and what the result says";

    Home_Through_The_Chain();
    const auto tiles = With_Command("Activity_Quiz_Interact");
    ASSERT_FALSE(tiles.empty()) << testing::PrintToString(phone.Screens());
    EXPECT_EQ(Reader(*tiles[0]).text(QAccessible::Description), QStringLiteral("Quiz, Done"));

    // The day it was done on is heard by its whole name, not as the word "Wed".
    Tap("Open_Streak");
    std::vector<std::string> heard;
    std::ranges::copy_if(Shown_Names(), std::back_inserter(heard),
                         [](const std::string& name) { return name.starts_with("Done: "); });
    ASSERT_EQ(heard.size(), 1U) << "a day is done";
    EXPECT_THAT(heard[0], testing::MatchesRegex("Done: (Sun|Mon|Tues|Wednes|Thurs|Fri|Satur)day"));
}

// A tile is heard as new where its badge shows it.
TEST_F(Accessibility_After_Welcome, A_new_tile_says_so) {
    const auto tiles = With_Command("Activity_Pack_Interact");
    const auto is_new = [](QQuickItem* tile) {
        return tile->property("view")
            .value<QObject*>()
            ->property("newLabel")
            .value<QObject*>()
            ->property("active")
            .toBool();
    };
    const auto fresh = std::ranges::find_if(tiles, is_new);
    ASSERT_NE(fresh, tiles.end());
    EXPECT_TRUE(Reader(**fresh).text(QAccessible::Description).startsWith(QStringLiteral("New, ")))
        << Reader(**fresh).text(QAccessible::Description).toStdString();
    const auto old = std::ranges::find_if_not(tiles, is_new);
    ASSERT_NE(old, tiles.end());
    EXPECT_FALSE(Reader(**old).text(QAccessible::Description).contains(QStringLiteral("New")));
}

// What a reader says as the focus moves, as Orca does: the name of each object that takes the focus and, as
// the focus enters a dialog from outside it, the dialog's name and its texts before it. Qt tells a reader of
// the focus on the nearest object above the focused item that it reads. The names are read once the focus
// has settled, as a reader reads them after the events, from where the focus was as it began to listen; a
// focus on an object with no name says nothing.
class Heard_On_Focus {
public:
    explicit Heard_On_Focus(QQuickWindow& window) : start_(Read(window.activeFocusItem())) {
        QObject::connect(&window, &QQuickWindow::activeFocusItemChanged, &listening_,
                         [this, &window] { focused_.emplace_back(Read(window.activeFocusItem())); });
    }

    [[nodiscard]] std::vector<QString> Names() const {
        std::vector<QString> said;
        QAccessibleInterface* prior = start_ ? QAccessible::queryAccessibleInterface(start_) : nullptr;
        for (const QPointer<QObject>& object : focused_) {
            QAccessibleInterface* focus = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
            if (!focus || focus == prior || focus->text(QAccessible::Name).isEmpty()) {
                continue;
            }
            QAccessibleInterface* dialog = Dialog_Of(focus);
            if (dialog && dialog != focus && (!prior || Dialog_Of(prior) != dialog)) {
                said.push_back(dialog->text(QAccessible::Name));
            }
            said.push_back(focus->text(QAccessible::Name));
            prior = focus;
        }
        return said;
    }

private:
    // The object that a reader is told has the focus.
    static QObject* Read(QObject* object) {
        while (object && !QAccessible::queryAccessibleInterface(object)) {
            object = object->parent();
        }
        return object;
    }
    static QAccessibleInterface* Dialog_Of(QAccessibleInterface* node) {
        for (; node; node = node->parent()) {
            if (node->role() == QAccessible::Dialog) {
                return node;
            }
        }
        return nullptr;
    }

    QPointer<QObject> start_;
    QObject listening_;
    std::vector<QPointer<QObject>> focused_;
};

// Each sheet is heard by its name once as it opens, though the heading it is named by also stands in it: the
// focus rests on the dialog itself, which a reader hears with its name and its texts. A step of it is heard
// once too.
TEST_F(Accessibility_After_Welcome, A_sheet_is_heard_by_its_name_once_as_it_opens) {
    for (const auto& [tab, command] : {std::pair{"This week", "Open_Streak"},
                                       {"Settings", "Portfolio"},
                                       {"Settings", "Goal"},
                                       {"Settings", "Notification"}}) {
        Tap("Open_Canvas", tab);
        Wait(0.5);
        const Heard_On_Focus reader(driver->Get_Window());
        Tap(command);
        Wait(1);
        QAccessibleInterface* dialog = With_Role(QAccessible::Dialog);
        ASSERT_NE(dialog, nullptr) << command;
        const QString name = dialog->text(QAccessible::Name);
        ASSERT_FALSE(name.isEmpty()) << command;
        const std::vector<QString> said = reader.Names();
        EXPECT_EQ(std::ranges::count(said, name), 1)
            << command << ": " << QStringList(said.begin(), said.end()).join(" / ").toStdString();
        // Its heading stays in the reader's tree, where a review of the screen reads it.
        QAccessibleInterface* heading = With_Role(*dialog, QAccessible::Heading);
        ASSERT_NE(heading, nullptr) << command;
        EXPECT_EQ(heading->text(QAccessible::Name), name) << command;
        // A step of it that shows is heard from a resting place within it, without the dialog again.
        const Heard_On_Focus step(driver->Get_Window());
        QMetaObject::invokeMethod(dialog->object(), "arrive");
        Wait(0.5);
        EXPECT_EQ(step.Names(), std::vector{name}) << command;
        EXPECT_EQ(Reader(*driver->Get_Window().activeFocusItem()).role(), QAccessible::Heading) << command;
        Press(Qt::Key_Escape);
        Wait(0.5);
    }
}

// A second achievement right after a first is heard as the first is: the control that had the focus goes with
// the first card, and the second one's arrival takes the focus.
TEST_F(Accessibility_After_Welcome, A_second_achievement_after_a_first_is_heard_as_the_first_is) {
    auto& earned = phone.Get<settee::Master_Achievement_Earned>();
    const auto saves = phone.Get<settee::Master_Achievement>().Get_List_Info_Achievement_Save_Active();
    ASSERT_GE(saves.size(), 2U);
    earned.Try_Set_Achievement_Earned(saves[0]);
    earned.Try_Set_Achievement_Earned(saves[1]);
    earned.Open_Canvas(nullptr);
    Wait(1);
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Achievement_Earned");
    const std::string first = Focus_Heard();
    EXPECT_THAT(first, testing::HasSubstr(" | New achievement. "));
    ASSERT_NE(Tab_To("Accept"), nullptr);
    Press(Qt::Key_Return);
    Wait(1);
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Achievement_Earned") << "the second card";
    const std::string second = Focus_Heard();
    EXPECT_THAT(second, testing::HasSubstr(" | New achievement. "));
    EXPECT_NE(second, first);
}

// A time is heard with its unit where the screen shows a bare amount: on an achievement's detail and in the summary
// after play. A tile, whose amount is heard nowhere, says the tiers it has reached.
TEST_F(Accessibility_After_Welcome, An_achievement_that_counts_time_is_heard_with_its_unit) {
    const QString sofa = QStringLiteral("A dent in the sofa");
    const auto named = [this, &sofa](const std::string& command) -> QAccessibleInterface& {
        const auto targets = With_Command(command);
        const auto found = std::ranges::find_if(
            targets, [&](QQuickItem* item) { return Reader(*item).text(QAccessible::Name) == sofa; });
        EXPECT_NE(found, targets.end()) << command;
        return Reader(found == targets.end() ? *targets.at(0) : **found);
    };
    phone.Get<settee::Master_Achievement>().Try_Trigger_Achievement_WithAmount(
        settee::trigger::Daily_Pack_Score_Duration, 720);
    phone.Get<settee::Master_Progress_Summary>().Open_Canvas(
        phone.Get<settee::Database_Activity>().Get_Info_ViaID(101));
    Wait(1);
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Progress_Summary");
    EXPECT_EQ(named("Open_Information").text(QAccessible::Description).toStdString(), "0.2 of 1 hour");

    Home_Through_The_Chain();
    phone.Get<settee::Master_Achievement_List>().Open_Canvas();
    Wait(1);
    EXPECT_EQ(named("Open_Detail").text(QAccessible::Description).toStdString(), "Stars: 0 of 4");
    Tap("Open_Detail", sofa.toStdString());
    const auto shown = drive::Shown_Items(driver->Get_Window().contentItem(), [](const QQuickItem& item) {
        return item.property("text").toString() == QStringLiteral("0.2 of 1.0");
    });
    ASSERT_EQ(shown.size(), 1U) << "the screen keeps its bare amount";
    EXPECT_EQ(Reader(*shown[0]).text(QAccessible::Name).toStdString(), "0.2 of 1 hour");
}

// Nothing is said twice: an exercise's card, with no turn line to name the page, is its name alone; a language
// whose own name is its English one says it once.
TEST_F(Accessibility_After_Welcome, An_exercise_card_and_a_language_are_not_heard_twice) {
    // Its first card as the exercise's rule has it, with no turn line.
    phone.Get<settee::Database_Card>().Get_List_Info_IsEnabled_ViaActivityID(201).at(0)->str_Type_Turn = "";
    fake::Open_Activity(phone, 201);
    Wait(0.2);
    Tap("Start");
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Pack_Play");
    const std::string card = Focus_Heard();
    EXPECT_THAT(card, testing::EndsWith(" | ")) << "the card's text is the name, and not its description too";
    EXPECT_GT(card.size(), 10U);
    Tap("Close_Game");

    Tap("Open_Canvas", "Settings");
    Tap("Language");
    std::map<std::string, std::string> heard;
    for (QQuickItem* row : With_Command("Selected")) {
        heard[Reader(*row).text(QAccessible::Name).toStdString()] =
            Reader(*row).text(QAccessible::Description).toStdString();
    }
    EXPECT_EQ(heard["English"], "");
    EXPECT_EQ(heard["Deutsch"], "German");
}

// A number is heard with what it counts, as one text: a check-in's score with its scale, a statistic with its name.
TEST_F(Accessibility_After_Welcome, A_score_and_a_statistic_are_heard_with_what_they_count) {
    Tap("Open_Canvas", "Score");
    Tap("Score_Play");
    Tap("Start");
    Tap("Next");
    while (!With_Command("Card_Next").empty()) {
        Tap("Card_Next");
    }
    Wait(7);
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Score_Finished");
    const auto names = Shown_Names();
    EXPECT_THAT(names, testing::Contains(testing::MatchesRegex("[0-9]+ out of 100")));
    EXPECT_THAT(names, testing::Not(testing::Contains(testing::MatchesRegex("[0-9]+|out of 100"))));

    Home_Through_The_Chain();
    // On the Score tab, the chart is heard as its newest result, on its day, and the numbers as what they count.
    Tap("Open_Canvas", "Score");
    const auto tab = Shown_Names();
    EXPECT_THAT(tab, testing::Contains(testing::MatchesRegex(".+: [0-9]+ out of 100")));
    EXPECT_THAT(tab, testing::Contains(testing::MatchesRegex("[0-9.]+ [^0-9]+")).Times(testing::Ge(3)));
    EXPECT_THAT(tab, testing::Not(testing::Contains(testing::MatchesRegex("0|25|50|75|100"))));
}

// The slot that a page is loaded into is told whether the page is covered, for the page to follow: the reader
// meets only the page.
TEST_F(Accessibility_After_Welcome, A_covered_page_is_one_hidden_object_with_nothing_in_it_and_its_slot_is_not_read) {
    const auto found = drive::Shown_Items(driver->Get_Window().contentItem(), [](const QQuickItem& item) {
        return item.objectName() == QStringLiteral("Canvas_Home_ThisWeek");
    });
    ASSERT_EQ(found.size(), 1U);
    QQuickItem& slot = *found[0];
    auto* page = slot.property("item").value<QQuickItem*>();
    ASSERT_NE(page, nullptr);
    for (const bool covered : {true, false}) {
        Tap(covered ? "Open_Streak" : "Close");
        Wait(0.5);
        EXPECT_EQ(slot.property("hiddenFromReader").toBool(), covered);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&slot), nullptr);
        EXPECT_EQ(Reader(*page).state().invisible, covered);
        EXPECT_EQ(Reader(*page).childCount() == 0, covered) << (covered ? "covered" : "open again");
    }
}

// Another handler of accessibility events, such as a tool of the desktop's, which hands each event on
// to the one it replaced. Whether it stands below the app's own or above it, it keeps getting them all.
class Other_Handler {
public:
    Other_Handler() { _replaced = QAccessible::installUpdateHandler(&Handle); }

    static int Seen() { return _seen; }

private:
    static void Handle(QAccessibleEvent* event) {
        ++_seen;
        if (_replaced) {
            _replaced(event);
            return;
        }
        const QAccessible::UpdateHandler top = QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(top);
    }

    static inline QAccessible::UpdateHandler _replaced = nullptr;
    static inline int _seen = 0;
};

class Accessibility_With_Other_Handler : public Accessibility_Journey {
protected:
    // Installed once, before the window of this test is made.
    Accessibility_With_Other_Handler() { [[maybe_unused]] static const Other_Handler other; }
};

// Alone in its process the other handler comes first; after other tests, the app's own. Offscreen, Qt
// hands no handler an event, so the one on top is called as Qt would call it.
TEST_F(Accessibility_With_Other_Handler, A_handler_installed_before_or_after_the_apps_own_gets_every_event) {
    for (const QAccessible::Event type : {QAccessible::ObjectShow, QAccessible::Focus, QAccessible::NameChanged}) {
        const QAccessible::UpdateHandler top = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(top);
        ASSERT_NE(top, nullptr);
        QAccessibleEvent event(driver->Get_Window().contentItem(), type);
        const int before = Other_Handler::Seen();
        top(&event);
        EXPECT_EQ(Other_Handler::Seen(), before + 1) << type;
    }
}

} // namespace
