// What assistive technology reads and does on the controls: their roles, states, names and values,
// and the Press and Toggle actions, which press only what a tap could press.
#include "drive/inspection.h"
#include "journeys/journey.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

class Accessibility_Journey : public Journey {
protected:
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

TEST_F(Accessibility_Journey, A_dropdown_is_named_by_its_question_and_heard_with_its_choice) {
    Tap("Personalize_Next");
    Tap("MoreInfo_Skip");
    Tap("MoreInfo_Skip");
    const drive::Items boxes = drive::Shown_Controls(driver->Get_Window().contentItem(), {"QQuickComboBox"});
    ASSERT_FALSE(boxes.empty());
    QAccessibleInterface& box = Reader(*boxes[0]);
    EXPECT_EQ(box.role(), QAccessible::ComboBox);
    EXPECT_EQ(box.text(QAccessible::Name), QStringLiteral("Where are you two at?"));
    EXPECT_EQ(box.text(QAccessible::Description), QStringLiteral("Choose…"));

    driver->Choose(2);
    Wait(0.5);
    EXPECT_EQ(box.text(QAccessible::Name), QStringLiteral("Where are you two at?"));
    EXPECT_EQ(box.text(QAccessible::Description), QStringLiteral("Dating"));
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

} // namespace
