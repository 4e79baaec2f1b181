// The mark of the focused control, measured in the window's pixels on the surfaces where controls sit:
// berry and dark buttons, tinted tiles, the plum card, a drawing, paper and tints.
#include "drive/inspection.h"
#include "frame/screens/master_canvas.h"
#include "journeys/journey.h"
#include "support/contrast.h"
#include "support/pack_play.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <set>

namespace {

using fake::Contrast;

// How plain the mark is where it crosses one side of the control, from its edge inwards: the best
// contrast that two pixels side by side keep against what the control showed there before it had the
// focus, and against what lies just outside it.
struct Crossing {
    double against_control = 0;
    double against_surroundings = 0;
};

class Focus_Ring_Journey : public Journey {
protected:
    void SetUp() override { phone.Skip_Welcome(); }

    // The four crossings of the control with that command, once the keyboard has reached it.
    std::vector<Crossing> Measure(const std::string& command) {
        QQuickItem* control = Tab_To(command);
        if (!control) {
            return {};
        }
        const QImage focused = Grab();
        control->setFocus(false);
        const QImage plain = Grab();
        control->forceActiveFocus(Qt::TabFocusReason);

        const QRect rect = drive::Scene_Rect(*control).toAlignedRect();
        const QPoint middle = rect.center();
        // From the edge inwards, and the way out.
        const std::pair<QPoint, QPoint> sides[] = {{{rect.left(), middle.y()}, {1, 0}},
                                                   {{rect.right(), middle.y()}, {-1, 0}},
                                                   {{middle.x(), rect.top()}, {0, 1}},
                                                   {{middle.x(), rect.bottom()}, {0, -1}}};
        std::vector<Crossing> crossings;
        for (const auto& [edge, inwards] : sides) {
            // A side at the edge of the window has nothing around it.
            const QPoint around = edge - 3 * inwards;
            if (!plain.rect().contains(around)) {
                continue;
            }
            const QRgb outside = plain.pixel(around);
            Crossing crossing;
            for (int depth = 0; depth + 1 < mark_width; ++depth) {
                const QPoint here = edge + depth * inwards;
                const QPoint next = here + inwards;
                crossing.against_control =
                    std::max(crossing.against_control, std::min(Contrast(focused.pixel(here), plain.pixel(here)),
                                                                Contrast(focused.pixel(next), plain.pixel(next))));
                crossing.against_surroundings =
                    std::max(crossing.against_surroundings,
                             std::min(Contrast(focused.pixel(here), outside), Contrast(focused.pixel(next), outside)));
            }
            crossings.push_back(crossing);
        }
        return crossings;
    }

    void Expect_Plain(const std::string& command) {
        const auto crossings = Measure(command);
        EXPECT_GE(crossings.size(), 2U) << command;
        for (const Crossing& crossing : crossings) {
            EXPECT_GE(crossing.against_control, 3) << command;
            EXPECT_GE(crossing.against_surroundings, 3) << command;
        }
    }

private:
    static constexpr int mark_width = 7;

    QImage Grab() {
        driver->Settle();
        return driver->Get_Window().grabWindow().convertToFormat(QImage::Format_RGB32).copy();
    }
};

TEST_F(Focus_Ring_Journey, Is_plain_against_every_control_and_what_surrounds_it) {
    Start();
    // The plum card, a tinted tile and the footer on paper.
    for (const char* command : {"Activity_Daily_Interact", "Activity_Pack_Interact", "Open_Canvas"}) {
        Expect_Plain(command);
    }
    Tap("Activity_Pack_Interact");
    Expect_Plain("Start");
    Tap("Start");
    Tap("Card_Next");
    // A dark button, an outlined one and a bare one on the pack's tint.
    for (const char* command : {"Card_Next", "Card_Previous", "Close_Game"}) {
        Expect_Plain(command);
    }
    phone.Get<settee::Master_Canvas>().Force_Close_All();
    fake::Play_Pack_To_End(phone, 101);
    Wait(3);
    // Over the drawing, and on paper.
    for (const char* command : {"Generate_Shape", "Feedback_Positive"}) {
        Expect_Plain(command);
    }
    Tap("Feedback_Positive");
    Wait(1);
    // A berry button on a tint.
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Goal_Explanation");
    Expect_Plain("Continue");
}

// A phone, and the language it speaks.
struct Phone_Size {
    const char* name;
    int width;
    int height;
    const char* language;
};

class Focus_Ring_Clearance : public Focus_Ring_Journey, public testing::WithParamInterface<Phone_Size> {
protected:
    Focus_Ring_Clearance() {
        phone.device.screen = {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        phone.device.system_language = GetParam().language;
    }
    // The welcome is where some of the controls are.
    void SetUp() override {}

    // Tabs once round the top screen, and checks each control that shows the ring.
    void Expect_Clear_On_Every_Control() {
        std::set<const QQuickItem*> seen;
        for (int tabs = 0; tabs < 60; ++tabs) {
            QTest::keyClick(&driver->Get_Window(), Qt::Key_Tab);
            driver->Settle();
            const QQuickItem* control = driver->Get_Window().activeFocusItem();
            if (!control || !seen.insert(control).second) {
                break;
            }
            Expect_Clear(*control);
        }
        EXPECT_FALSE(seen.empty()) << "on " << phone.Top_Screen();
    }

private:
    // Where a text's lines stand within it, in its own coordinates: their bounding rectangle, aligned
    // within its padding.
    static QRectF Drawn_Text(const QQuickItem& text) {
        const QRectF lines = text.boundingRect();
        const auto side = [&](const char* name) { return text.property(name).toDouble(); };
        const auto aligned = [](double room, double size, int alignment, int centre, int end) {
            return (alignment & centre) != 0 ? (room - size) / 2 : (alignment & end) != 0 ? room - size : 0;
        };
        const double width = text.width() - side("leftPadding") - side("rightPadding");
        const double height = text.height() - side("topPadding") - side("bottomPadding");
        return {side("leftPadding") + aligned(width, lines.width(),
                                              text.property("effectiveHorizontalAlignment").toInt(), Qt::AlignHCenter,
                                              Qt::AlignRight),
                side("topPadding") + aligned(height, lines.height(), text.property("verticalAlignment").toInt(),
                                             Qt::AlignVCenter, Qt::AlignBottom),
                lines.width(), lines.height()};
    }

    // No text of the control or of those beside it crosses the ring, which stays outside each part of
    // what the control holds.
    void Expect_Clear(const QQuickItem& control) {
        const QQuickItem* ring = nullptr;
        for (const QQuickItem* child : control.childItems()) {
            for (const QQuickItem* mark : child->childItems()) {
                ring = mark->isVisible() && mark->property("halo").isValid() ? mark : ring;
            }
        }
        if (!ring) {
            return;
        }
        const int width = 2 * ring->property("halo").toInt() + ring->property("line").toInt();
        const QRectF around = drive::Scene_Rect(*ring);
        const QRectF inside = around.adjusted(width, width, -width, -width);
        const std::string name = control.property("text").toString().toStdString() + " on " + phone.Top_Screen();
        const std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& item) {
            // What scrolls passes beneath a control that stands still.
            if (!item.isVisible() || item.opacity() == 0 || &item == ring ||
                (item.inherits("QQuickFlickable") && !item.isAncestorOf(&control))) {
                return;
            }
            if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty()) {
                const QRectF drawn = item.mapRectToScene(Drawn_Text(item));
                EXPECT_TRUE(!drawn.intersects(around) || inside.contains(drawn))
                    << '"' << item.property("text").toString().toStdString() << "\" meets the ring of " << name;
            }
            for (const QQuickItem* child : item.childItems()) {
                visit(*child);
            }
        };
        visit(*control.parentItem());
        if (const auto* content = control.property("contentItem").value<QQuickItem*>()) {
            for (const QQuickItem* part : content->childItems()) {
                if (part->isVisible() && part->width() > 0) {
                    EXPECT_TRUE(inside.contains(drive::Scene_Rect(*part))) << "a part of " << name << " meets the ring";
                }
            }
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Phones, Focus_Ring_Clearance,
                         testing::Values(Phone_Size{"English", 390, 844, "English"},
                                         Phone_Size{"Small_German", 320, 568, "German"},
                                         Phone_Size{"Small_Polish", 320, 568, "Polish"}),
                         [](const auto& size) { return size.param.name; });

TEST_P(Focus_Ring_Clearance, Goes_round_the_text_of_the_welcome_s_links_options_and_fields) {
    Start();
    Expect_Clear_On_Every_Control();
    Tap("Intro_Next");
    Tap("Personalize_Next");
    Expect_Clear_On_Every_Control();
    Tap("MoreInfo_Skip");
    Tap("MoreInfo_Skip");
    Expect_Clear_On_Every_Control();
}

TEST_P(Focus_Ring_Clearance, Goes_round_the_text_and_the_parts_of_every_control) {
    phone.Skip_Welcome();
    Start();
    for (int tab = 0; tab < 4; ++tab) {
        Tap("Open_Canvas", "", tab);
        Expect_Clear_On_Every_Control();
    }
    // The reminders, each a switch with a name and a line below it, and the languages, each in two.
    for (const char* sheet : {"Notification", "Language"}) {
        Tap(sheet);
        Expect_Clear_On_Every_Control();
        Press(Qt::Key_Escape);
    }
    Tap("ShareFeedback");
    Expect_Clear_On_Every_Control();
    Press(Qt::Key_Escape);
    fake::Open_Activity(phone, 101);
    Wait(0.5);
    Expect_Clear_On_Every_Control();
    Tap("Start");
    Tap("Card_Next");
    Expect_Clear_On_Every_Control();
    // The end of a pack: its faces to rate it with, and the weekly goal that it leads to.
    phone.Get<settee::Master_Canvas>().Force_Close_All();
    fake::Play_Pack_To_End(phone, 101);
    Wait(3);
    Expect_Clear_On_Every_Control();
    Tap("Feedback_Positive");
    Wait(1);
    Expect_Clear_On_Every_Control();
}

} // namespace
