// The shipped program in a real window on a real display, worked with the X server's own pointer and
// keyboard, from a first start to a finished pack and back home. The program has no way to say where its
// buttons are, so the driver plays the same evening beside it at the same size: it shows where to click,
// and what the window should look like once the click has done its work.
#include "session/session.h"
#include "support/temporary_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using session::Daemon;

const QSize phone_size(390, 844);
const QSize small_phone_size(320, 568);

QString Program(const char* name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QRect Rect_Of(const QJsonValue& rect) {
    const QJsonArray edges = rect.toArray();
    return QRectF(edges[0].toDouble(), edges[1].toDouble(), edges[2].toDouble(), edges[3].toDouble()).toAlignedRect();
}

QPoint Middle_Of(const QJsonValue& rect) {
    return Rect_Of(rect).center();
}

std::string Text(const QJsonValue& value) {
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1).toStdString();
}

// The share of the pixels whose colour differs enough for a person to see it.
double Difference(const QImage& one, const QImage& other) {
    if (one.size() != other.size()) {
        return 1;
    }
    const QImage first = one.convertToFormat(QImage::Format_RGB32);
    const QImage second = other.convertToFormat(QImage::Format_RGB32);
    constexpr int visible = 24;
    qsizetype differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            const int distance = std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                                 std::abs(qBlue(a[x]) - qBlue(b[x]));
            differing += distance > visible ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / static_cast<double>(first.width() * first.height());
}

// The driver, run as a program with the same start as the window beside it.
class Guide {
public:
    Guide(const std::filesystem::path& data, std::filesystem::path shot, QSize size)
        : _shot(std::move(shot)),
          _process(Program("settee-drive"),
                   {"--data", data.c_str(), "--size", QString("%1x%2").arg(size.width()).arg(size.height()), "--now",
                    QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss")}) {}

    QJsonObject Ask(const QJsonObject& request) {
        _process.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
        QJsonObject reply = QJsonDocument::fromJson(_process.Await_Line()).object();
        if (!reply["ok"].toBool()) {
            throw std::runtime_error(QJsonDocument(request).toJson().toStdString() + ": " +
                                     reply["error"].toString().toStdString());
        }
        return reply;
    }
    void Wait(double seconds) { Ask({{"do", "wait"}, {"seconds", seconds}}); }

    [[nodiscard]] std::string Top_Screen() {
        return Ask({{"do", "state"}})["screens"].toArray().last().toString().toStdString();
    }
    [[nodiscard]] QJsonValue Target_Rect(const QString& command, int index) {
        int seen = 0;
        for (const QJsonValue target : Ask({{"do", "state"}})["targets"].toArray()) {
            if (target["command"].toString() == command && seen++ == index) {
                return target["rect"];
            }
        }
        throw std::runtime_error("the driver shows no " + command.toStdString());
    }
    [[nodiscard]] QPoint Target(const QString& command, int index) { return Middle_Of(Target_Rect(command, index)); }
    [[nodiscard]] QJsonValue Input_Rect(int index) { return Ask({{"do", "state"}})["inputs"].toArray().at(index); }
    [[nodiscard]] QPoint Input(int index) { return Middle_Of(Input_Rect(index)); }
    [[nodiscard]] QImage Shot() {
        Ask({{"do", "shot"}, {"path", _shot.c_str()}});
        return QImage(QString::fromStdString(_shot.string()));
    }

private:
    std::filesystem::path _shot;
    Daemon _process;
};

// The shipped program on the display, and the X server's pointer and keyboard.
class Real_Window {
public:
    Real_Window(const std::filesystem::path& data, QSize size) : _app(Program("settee"), {"--data", data.c_str()}) {
        const QStringList found =
            QString::fromStdString(session::Run("xdotool", {"search", "--sync", "--onlyvisible", "--pid",
                                                            QString::number(_app.processId())}))
                .split('\n', Qt::SkipEmptyParts);
        _id = found.last();
        // The program opens at the size of the usual phone; a smaller one is set as a person drags the window.
        if (size != phone_size) {
            session::Run("xdotool",
                         {"windowsize", "--sync", _id, QString::number(size.width()), QString::number(size.height())});
        }
        // As a desktop gives a window that has just opened.
        session::Run("xdotool", {"windowfocus", "--sync", _id});
    }

    [[nodiscard]] QImage Grab() const {
        return QGuiApplication::primaryScreen()->grabWindow(_id.toULongLong()).toImage();
    }
    // Held down about as long as a finger or a mouse button is.
    void Click(QPoint point) const {
        session::Run("xdotool", {"mousemove", "--window", _id, QString::number(point.x()), QString::number(point.y()),
                                 "mousedown", "1", "sleep", "0.1", "mouseup", "1"});
    }
    void Replace_Text(const QString& text) const {
        session::Run("xdotool", {"key", "ctrl+a", "Delete"});
        Type(text);
    }
    void Type(const QString& text) const { session::Run("xdotool", {"type", "--delay", "30", text}); }
    // A key by its X name, such as Tab, Return, KP_Enter, space, Right or Escape.
    void Key(const QString& name) const { session::Run("xdotool", {"key", name}); }
    [[nodiscard]] QString Printed() { return _app.readAllStandardError(); }
    // Another window on the display takes the keyboard, as a click on it would, and gives it back.
    void Switch_Away_And_Back() const {
        QWindow other;
        other.setGeometry(0, 0, 120, 80);
        other.show();
        const QString other_id = QString::number(other.winId());
        if (!session::Eventually([&] { return other.isExposed(); })) {
            throw std::runtime_error("the other window does not show");
        }
        session::Run("xdotool", {"windowfocus", "--sync", other_id});
        if (!session::Eventually([&] { return other.isActive(); })) {
            throw std::runtime_error("the other window does not take the keyboard");
        }
        // A while, as a person reads something there: the program takes a moment to count itself left.
        QThread::sleep(1);
        session::Run("xdotool", {"windowfocus", "--sync", _id});
        other.hide();
    }

private:
    Daemon _app;
    QString _id;
};

class First_Evening : public testing::Test {
protected:
    explicit First_Evening(QSize phone = phone_size) : size(phone) {}

    // Clicks the target in the window, and waits until the window shows what the driver does after the tap.
    void Click(const QString& command, int index = 0, double seconds = 1) {
        const QPoint point = guide.Target(command, index);
        guide.Ask({{"do", "tap"}, {"command", command}, {"index", index}});
        guide.Wait(seconds);
        // The home screen's activities are picked at random, and the length of the first moves those below it.
        Await(command, point, guide.Top_Screen() == "Canvas_Home_ThisWeek" ? 1 : akin);
    }
    // Presses the key in the window, as the driver taps the target that the key stands for.
    void Press(const QString& key, const QString& command, int index = 0, double seconds = 1) {
        guide.Ask({{"do", "tap"}, {"command", command}, {"index", index}});
        guide.Wait(seconds);
        Await(command, {}, guide.Top_Screen() == "Canvas_Home_ThisWeek" ? 1 : akin, key);
    }
    // Reads the top screen to its end with End and back with Home, as the driver scrolls it.
    // Confetti, which falls at random, has gone first, so that the pictures can be compared closely.
    void Read_To_End() {
        QImage shown = guide.Shot();
        for (int seconds = 0; seconds < 10; ++seconds) {
            guide.Wait(1);
            const QImage before = std::exchange(shown, guide.Shot());
            if (Difference(shown, before) < still) {
                break;
            }
        }
        for (const auto& [key, to] : {std::pair{"End", 1.0}, std::pair{"Home", 0.0}}) {
            guide.Ask({{"do", "scroll"}, {"to", to}});
            guide.Wait(1);
            const std::string top = guide.Top_Screen();
            Await(QString::fromStdString(top) + "-" + key, {}, top == "Canvas_Home_ThisWeek" ? 1 : akin, key);
        }
    }
    // Presses Tab until the focus ring is drawn on the control in that place of the window, and answers
    // where it is drawn. A control that lies beyond the edge of the list, where the driver would scroll
    // before it taps, the window scrolls into view as Tab reaches it: then the ring is looked for higher up.
    QRect Tab_To(const QJsonValue& place, const QString& step) {
        const QRect rect = Rect_Of(place);
        const bool beyond = rect.bottom() >= size.height();
        for (int tabs = 0; tabs < 60; ++tabs) {
            window.Key("Tab");
            const QImage shown = At_Rest();
            for (int up = 0; up <= (beyond ? rect.bottom() : 0); ++up) {
                if (Ring_Around(shown, rect.translated(0, -up), up > 0)) {
                    return rect.translated(0, -up);
                }
            }
        }
        Keep(window.Grab(), step + "-unfocused");
        throw std::runtime_error(step.toStdString() + ": Tab does not reach it");
    }
    QRect Tab_To(const QString& command, int index = 0) { return Tab_To(guide.Target_Rect(command, index), command); }
    // The ring's iris line lies within a few pixels of the control's edge, on its left and on its right,
    // and, where asked, at its top.
    static bool Ring_Around(const QImage& shown, const QRect& rect, bool also_top = false) {
        const auto iris_near = [&](QPoint edge, QPoint inwards) {
            for (int depth = 0; depth < 8; ++depth) {
                const QPoint point = edge + depth * inwards;
                const QRgb pixel = shown.valid(point) ? shown.pixel(point) : 0;
                if (std::abs(qRed(pixel) - 0x4B) + std::abs(qGreen(pixel) - 0x3F) + std::abs(qBlue(pixel) - 0x8F) <
                    40) {
                    return true;
                }
            }
            return false;
        };
        const QPoint middle = rect.center();
        return iris_near({rect.left(), middle.y()}, {1, 0}) && iris_near({rect.right(), middle.y()}, {-1, 0}) &&
               (!also_top || iris_near({middle.x(), rect.top()}, {0, 1}));
    }
    void Type(int index, const QString& text) {
        const QPoint point = guide.Input(index);
        guide.Ask({{"do", "type"}, {"text", text}, {"index", index}});
        window.Click(point);
        window.Replace_Text(text);
    }

    // Waits until the window looks as the driver's does, or, where the app has drawn something at random,
    // until it has changed and come to rest looking somewhat like it. As a person would, it clicks once the
    // window is at rest, and clicks again when the window comes to rest looking as it did before.
    // A key is pressed only once: a second press could do more than the driver did.
    void Await(const QString& step, std::optional<QPoint> click = {}, double near = akin, const QString& key = {}) {
        const QImage expected = guide.Shot();
        const QImage before = click || !key.isEmpty() ? At_Rest() : window.Grab();
        if (click) {
            window.Click(*click);
        }
        if (!key.isEmpty()) {
            window.Key(key);
        }
        QDeadlineTimer unchanged(1500ms);
        QDeadlineTimer at_rest(rest);
        QImage shown = before;
        QImage resting = before;
        const auto matches = [&] {
            return Difference(shown, expected) < alike ||
                   (at_rest.hasExpired() && Difference(shown, before) > changed && Difference(shown, expected) < near);
        };
        for (const QDeadlineTimer deadline(30s); !matches(); QThread::msleep(50)) {
            if (deadline.hasExpired()) {
                Keep(shown, step + "-shown");
                Keep(expected, step + "-expected");
                throw std::runtime_error(step.toStdString() +
                                         ": the window does not come to look as the driver's; "
                                         "both pictures are in " +
                                         std::filesystem::current_path().string() + "\n" +
                                         window.Printed().toStdString());
            }
            if (click && unchanged.hasExpired() && at_rest.hasExpired() && Difference(shown, before) < alike) {
                window.Click(*click);
                unchanged.setRemainingTime(1500ms);
            }
            shown = window.Grab();
            if (Difference(shown, resting) >= still) {
                resting = shown;
                at_rest.setRemainingTime(rest);
            }
        }
        if (const QByteArray folder = qgetenv("SETTEE_SHOTS"); !folder.isEmpty()) {
            shown.save(QString("%1/window-%2-%3.png").arg(folder).arg(++_step, 2, 10, QChar('0')).arg(step));
        }
    }
    // The window once nothing has moved for a moment, or after a few seconds of a cursor that blinks.
    [[nodiscard]] QImage At_Rest() const {
        QImage shown = window.Grab();
        QDeadlineTimer at_rest(rest);
        for (const QDeadlineTimer deadline(5s); !at_rest.hasExpired() && !deadline.hasExpired(); QThread::msleep(50)) {
            if (const QImage now = window.Grab(); Difference(now, shown) >= still) {
                shown = now;
                at_rest.setRemainingTime(rest);
            }
        }
        return shown;
    }
    static void Keep(const QImage& image, const QString& name) { image.save("first-evening-" + name + ".png"); }

    // What the window's evening saved is what the driver's did, and the window printed no warning.
    QJsonObject Saved_As_Driven() {
        const QJsonObject driven = Profile(driven_data);
        EXPECT_TRUE(session::Eventually([&] {
            return Profile(real_data)["lstinfo_Activity_Feedback_Save"] == driven["lstinfo_Activity_Feedback_Save"];
        }));
        const QJsonObject real = Profile(real_data);
        EXPECT_TRUE(real["bln_Has_Passed_Welcome"].toBool());
        EXPECT_EQ(Text(real["lstinfo_InfoPortfolio"]),
                  R"([{"int_ID":1,"str_Name":"Maya"},{"int_ID":2,"str_Name":"Tom"}])");
        for (const char* key : {"lstinfo_MoreInfo_Save", "lstinfo_Activity_Feedback_Save"}) {
            EXPECT_EQ(Text(real[key]), Text(driven[key])) << key;
        }
        EXPECT_EQ(Text(real["lstinfo_Activity_Save"][0]["lstint_Completed_Applicable_ID"]),
                  Text(driven["lstinfo_Activity_Save"][0]["lstint_Completed_Applicable_ID"]));
        const std::string printed = window.Printed().toStdString();
        EXPECT_THAT(printed, testing::Not(testing::AnyOf(testing::HasSubstr("qrc:"), testing::HasSubstr("QML"))))
            << printed;
        return real;
    }

    [[nodiscard]] QJsonObject Profile(const std::filesystem::path& folder) const {
        QFile file(folder / "File_Profile.txt");
        return file.open(QIODevice::ReadOnly)
                   ? QJsonDocument::fromJson(file.readAll())["databaseInfoProfile"][0].toObject()
                   : QJsonObject();
    }

    // The same answers on either evening, so that both homes begin with the same pack.
    const std::vector<std::pair<QString, int>> questionnaire{{"Personalize_Next", 0}, {"Switch_Active", 0},
                                                             {"Switch_Active", 2},    {"MoreInfo_Next", 0},
                                                             {"Switch_Active", 1},    {"MoreInfo_Next", 0}};

    // Near enough for the partner whom the app picks at random to begin a card, far from a switch turned on.
    static constexpr double alike = 0.01;
    // Near enough for confetti that has fallen elsewhere or has gone.
    static constexpr double akin = 0.3;
    static constexpr double changed = 0.02;
    static constexpr double still = 0.001;
    static constexpr std::chrono::milliseconds rest{500};

    const QSize size;
    fake::Temporary_Folder temporary;
    const std::filesystem::path real_data = temporary.Path() / "real";
    const std::filesystem::path driven_data = temporary.Path() / "driven";
    Guide guide{driven_data, temporary.Path() / "expected.png", size};
    Real_Window window{real_data, size};

private:
    int _step = 0;
};

TEST_F(First_Evening, From_the_first_start_to_a_finished_pack_with_the_real_pointer_and_keyboard) {
    guide.Wait(3);
    Await("welcome");
    Click("Intro_Next");
    for (const auto& [command, index] : questionnaire) {
        Click(command, index);
    }
    while (guide.Top_Screen() == "Canvas_Welcome" && guide.Ask({{"do", "state"}})["inputs"].toArray().isEmpty()) {
        Click("MoreInfo_Skip");
    }
    Type(0, "Maya");
    Type(1, "Tom");
    guide.Wait(1);
    Await("names");
    Click("Name_Next");
    Click("Gift_Next");
    ASSERT_EQ(guide.Top_Screen(), "Canvas_Home_ThisWeek");

    Click("Activity_Pack_Interact");
    Click("Start");
    while (guide.Top_Screen() == "Canvas_Pack_Play") {
        Click("Card_Next");
    }
    ASSERT_EQ(guide.Top_Screen(), "Canvas_Pack_Finished");
    Click("Feedback_Positive", 0, 2);
    const std::map<std::string, QString> way_on{{"Canvas_Goal_Explanation", "Continue"},
                                                {"Canvas_Progress_Summary", "Close"},
                                                {"Canvas_Achievement_Earned", "Accept"},
                                                {"Canvas_Streak", "Close"}};
    for (std::string top = guide.Top_Screen(); top != "Canvas_Home_ThisWeek"; top = guide.Top_Screen()) {
        ASSERT_TRUE(way_on.contains(top)) << top;
        Click(way_on.at(top));
    }

    const QJsonObject real = Saved_As_Driven();
    EXPECT_EQ(Text(real["lstinfo_MoreInfo_Save"][0]["lststr_Option_Name"]), R"(["Quality Time","Learn"])");
    EXPECT_EQ(Text(real["lstinfo_MoreInfo_Save"][1]["lststr_Option_Name"]), R"(["Packs"])");
}

class First_Evening_By_Keyboard : public First_Evening, public testing::WithParamInterface<QSize> {
protected:
    First_Evening_By_Keyboard() : First_Evening(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Phones, First_Evening_By_Keyboard, testing::Values(phone_size, small_phone_size),
                         [](const auto& size) { return size.param == phone_size ? "Usual" : "Small"; });

// On the small phone the result screens run on below their buttons, and the keys read them to the end.
TEST_P(First_Evening_By_Keyboard, From_the_first_start_to_a_finished_pack_with_the_keyboard_alone) {
    guide.Wait(3);
    Await("welcome");
    Tab_To("Intro_Next");
    Press("Return", "Intro_Next");
    for (const auto& [command, index] : questionnaire) {
        Tab_To(command, index);
        Press("space", command, index);
    }
    while (guide.Top_Screen() == "Canvas_Welcome" && guide.Ask({{"do", "state"}})["inputs"].toArray().isEmpty()) {
        Tab_To("MoreInfo_Skip");
        Press("Return", "MoreInfo_Skip");
    }
    Tab_To(guide.Input_Rect(0), "first name");
    window.Type("Maya");
    guide.Ask({{"do", "type"}, {"text", "Maya"}, {"index", 0}});
    // Enter moves on to the second name, and from there presses Next.
    window.Key("Return");
    window.Type("Tom");
    guide.Ask({{"do", "type"}, {"text", "Tom"}, {"index", 1}});
    Press("KP_Enter", "Name_Next");
    Tab_To("Gift_Next");
    Press("Return", "Gift_Next");
    ASSERT_EQ(guide.Top_Screen(), "Canvas_Home_ThisWeek");

    const QRect tile = Tab_To("Activity_Pack_Interact");
    Press("Return", "Activity_Pack_Interact");
    // The cover closes, and the tile that opened it has the focus again, with its ring; Enter opens it anew.
    Press("Escape", "Close");
    if (!Ring_Around(At_Rest(), tile)) {
        Keep(window.Grab(), "closed-cover");
        FAIL() << "the tile that opened the cover shows no ring once the cover has closed";
    }
    Press("Return", "Activity_Pack_Interact");
    Read_To_End();
    Tab_To("Start");
    Press("space", "Start");
    // Return on Next turns the card, and the ring stays on Next, also through a switch to another window.
    Tab_To("Card_Next");
    Press("Return", "Card_Next");
    window.Switch_Away_And_Back();
    // Beside Back, which the second card has, Next is narrower.
    if (!Ring_Around(At_Rest(), Rect_Of(guide.Target_Rect("Card_Next", 0)))) {
        Keep(window.Grab(), "next-after-switch");
        FAIL() << "Next shows no ring once the window has come back";
    }
    Press("Return", "Card_Next");
    while (guide.Top_Screen() == "Canvas_Pack_Play") {
        Press("Right", "Card_Next");
    }
    ASSERT_EQ(guide.Top_Screen(), "Canvas_Pack_Finished");
    guide.Wait(2);
    Tab_To("Feedback_Positive");
    Press("space", "Feedback_Positive", 0, 2);
    // Escape does what each screen's own way out does.
    const std::map<std::string, QString> way_out{{"Canvas_Goal_Explanation", "Continue"},
                                                 {"Canvas_Progress_Summary", "Close"},
                                                 {"Canvas_Achievement_Earned", "Close"},
                                                 {"Canvas_Streak", "Close"}};
    for (std::string top = guide.Top_Screen(); top != "Canvas_Home_ThisWeek"; top = guide.Top_Screen()) {
        ASSERT_TRUE(way_out.contains(top)) << top;
        Read_To_End();
        Press("Escape", way_out.at(top));
    }
    Read_To_End();

    // A tab switched by the keys leaves no control chosen: a second Return opens nothing.
    const QRect score = Tab_To("Open_Canvas", 2);
    Press("Return", "Open_Canvas", 2);
    Tab_To("Open_Canvas", 0);
    Press("Return", "Open_Canvas", 0);
    const QImage home = At_Rest();
    if (Ring_Around(home, score)) {
        Keep(home, "tab-left-behind");
        FAIL() << "the ring stays on the tab left behind";
    }
    window.Key("Return");
    if (const QImage shown = At_Rest(); Difference(shown, home) > changed) {
        Keep(shown, "second-return");
        FAIL() << "a second Return does something on the tab now open";
    }
    Saved_As_Driven();
}

} // namespace
