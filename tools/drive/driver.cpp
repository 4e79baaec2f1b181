/*
 * Acts as the user of the program's window: it finds items on the screen, clicks and types, and
 * reads back texts, rectangles and problems. A Stage ties the window, its animations and the
 * system sheets to the phone passed in. Frame steps that phone, while Settle syncs and draws until
 * the screen stops changing and steps nothing. Tap, Type, Scale and Choose look their item up on
 * the current screen and click it through Press, which settles before and after. A QGuiApplication
 * has to exist before a Driver is made and outlive it.
 */
#include "drive/driver.h"

#include "app/scenes.h"
#include "drive/inspection.h"
#include "shell/app_window.h"
#include "shell/qml/shell.h"
#include "shell/qml/system_sheets.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQuickView>
#include <QTest>

namespace drive {
namespace {

// Runs QML's animations on the phone's clock.
class Virtual_Animations final : public QAnimationDriver {
public:
    // Installing makes this the driver for QML's animations. The clock is held by reference, so it
    // has to outlive this object.
    explicit Virtual_Animations(const fake::Clock& clock) : _clock(clock) { install(); }

    // Milliseconds of phone time since the last start, rounded to the nearest: 16,667 microseconds
    // read as 17. With the phone's clock at rest the animations stand still, however long the host
    // takes.
    [[nodiscard]] qint64 elapsed() const override {
        return std::chrono::round<std::chrono::milliseconds>(_clock.elapsed - _started).count();
    }

private:
    // Qt calls this when animations begin to run. The starting time is taken before the base class
    // marks the driver as running, so that elapsed() counts from zero for this run.
    void start() override {
        _started = _clock.elapsed;
        QAnimationDriver::start();
    }

    const fake::Clock& _clock;
    std::chrono::microseconds _started{};
};

// Qt's message handler is a plain function, so the list that it fills has to be global.
class Warnings {
public:
    // A new Driver starts with an empty list, because the list is shared and would otherwise still
    // hold the messages of the one before.
    Warnings() : _previous(qInstallMessageHandler(Note)) { lines.clear(); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    ~Warnings() { qInstallMessageHandler(_previous); }

    static inline QStringList lines;

private:
    // Prints each message, but keeps just those above debug and info level, and a repeated text
    // once.
    static void Note(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        if (type != QtDebugMsg && type != QtInfoMsg && !lines.contains(message)) {
            lines << message;
        }
    }

    QtMessageHandler _previous;
};

// The driver runs no event loop of its own, and processEvents by itself leaves objects that await
// deleteLater alive. Sending their delete events here makes removed items really go away.
void Deliver_Events() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Turns a bad index into an error that the caller can read: index 2 of two inputs gives "no input
// with index 2 on the top screen". Index 0 is left out of the text, as then nothing matched at
// all.
QQuickItem& Pick(const Items& items, int index, const std::string& what) {
    if (index < 0 || index >= std::ssize(items)) {
        throw std::runtime_error("no " + what + (index == 0 ? "" : " with index " + std::to_string(index)) +
                                 " on the top screen");
    }
    return *items[static_cast<std::size_t>(index)];
}

// The command has to be equal, the text merely contained, so an empty text matches each target
// with that command. Matches keep the order of the roots, which is what an index counts along.
Items Matching_Targets(const Items& roots, const std::string& command, const std::string& text) {
    Items matches;
    for (QQuickItem* root : roots) {
        std::ranges::copy_if(Targets_In(root), std::back_inserter(matches), [&](QQuickItem* target) {
            return target->property("command").toString().toStdString() == command &&
                   Text_Of_Target(*target).contains(QString::fromStdString(text));
        });
    }
    return matches;
}

std::vector<std::string> To_Strings(const QStringList& list) {
    std::vector<std::string> strings;
    std::ranges::transform(list, std::back_inserter(strings), [](const QString& text) { return text.toStdString(); });
    return strings;
}

// In whole pixels of the window, as a pointer would reach it.
engine::Rect Window_Rect(const QQuickItem& item) {
    const QRect rect = Scene_Rect(item).toRect();
    return {static_cast<float>(rect.x()), static_cast<float>(rect.y()), static_cast<float>(rect.width()),
            static_cast<float>(rect.height())};
}

Items Inputs_In(QQuickItem* screen) {
    return Shown_Controls(screen, {"QQuickTextInput", "QQuickTextEdit"});
}

} // namespace

// QGuiApplication keeps referring to argc and argv, so they are static. The platform and the
// backend are read from the environment while Qt starts up, so they are set first. The caller owns
// the result and keeps it for as long as it uses a Driver.
std::shared_ptr<void> Start_Offscreen_Application() {
    static int argc = 1;
    static char name[] = "settee-drive";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    auto application = std::make_shared<QGuiApplication>(argc, argv);
    shell::Choose_Graphics_Backend();
    return application;
}

// Members are built in this order and destroyed in reverse. The warnings come first so that they
// also catch what the window says while it is built and torn down, and the animation driver is in
// place before any QML loads.
struct Driver::Stage {
    explicit Stage(fake::Phone& phone)
        : animations(phone.clock),
          window(phone.New_World(), QSizeF(phone.device.screen.width, phone.device.screen.height).toSize()) {}

    Warnings warnings;
    Virtual_Animations animations;
    // Before the window, which draws them to its end.
    shell::System_Sheets sheets;
    shell::App_Window window;
    bool sheets_shown = false;
};

// The Stage has to be complete before the launch, since building it calls New_World and the launch
// then works on the phone's world.
Driver::Driver(fake::Phone& phone) : _phone(phone), _stage(std::make_unique<Stage>(phone)) {
    app::Launch(*phone.world);
    Get_Window().show();
    Get_Window().requestActivate();
    Settle();
}

// Defined here, where Stage is a complete type, as the unique_ptr needs that to delete it.
Driver::~Driver() = default;

void Driver::Show_Sheet(const std::string& name, const std::string& text) {
    auto& sheets = _stage->sheets;
    // The shell gets the sheets on the first call and not again; exchange returns the old flag and
    // sets it in one step.
    if (!std::exchange(_stage->sheets_shown, true)) {
        shell::Shell::Of(*_stage->window.Get_View().engine()).Set_Sheets(sheets);
    }
    if (name == "permission") {
        sheets.Ask_Permission([] {});
    } else if (name == "settings") {
        sheets.Show_App_Settings(false, [](bool) {});
    } else if (name == "share") {
        sheets.Show_Share(
            {.title = "Settee", .subject = "Settee", .text = text}, [] { return true; }, [] {});
    } else if (name == "none") {
        sheets.send(QStringLiteral("Close"));
    } else {
        throw std::runtime_error("no sheet \"" + name + "\": it is permission, settings, share or none");
    }
    Settle();
}

QQuickWindow& Driver::Get_Window() const {
    return _stage->window.Get_View();
}

void Driver::Frame() {
    _phone.Frame();
    const bool changed = _stage->window.Sync();
    // With no change and no running animation there is nothing to advance, which keeps long waits
    // cheap. Nothing is drawn here; that is left to Settle.
    if (changed || _stage->animations.isRunning()) {
        _stage->animations.advance();
        Deliver_Events();
    }
}

// Draws at least once and at most five times. If the fifth draw still leads to a change, it
// returns anyway, so a screen that keeps changing cannot hang the caller.
void Driver::Settle() {
    // A frame lays the screen out, the layout reports to the rules, and they may change the screen.
    constexpr int most_rounds = 5;
    int round = 0;
    _stage->window.Sync();
    do {
        Draw();
    } while (_stage->window.Sync() && ++round < most_rounds);
}

// Sends the update request straight to the window, so the frame is drawn before this returns.
// Events are delivered before it so that the frame includes their effects, and after it for what
// the drawing posted.
void Driver::Draw() {
    Deliver_Events();
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Get_Window(), &draw);
    Deliver_Events();
}

// Rounds to whole frames: at 60 frames a second, 0.51 seconds would be 31 frames. Zero or less
// just settles.
void Driver::Wait(double seconds) {
    for (auto frames = std::llround(seconds * fake::Phone::frames_per_second); frames > 0; --frames) {
        Frame();
    }
    Settle();
}

// Null when no canvas is enabled and shown, or when the lowest one is not the screen that the
// phone names as its top.
QQuickItem* Driver::Top_Screen() {
    const auto screens = Top_Screen_And_Toasts();
    return screens.empty() || screens.front()->objectName().toStdString() != _phone.Top_Screen() ? nullptr
                                                                                                 : screens.front();
}

Items Driver::Top_Screen_And_Toasts() {
    // What the driver reads or does to the screen meets it as the user's input would.
    shell::Shell::Of(*_stage->window.Get_View().engine()).Expect_Input();
    Settle();
    Items canvases = Shown_Items(Get_Window().contentItem(), [](const QQuickItem& item) {
        return item.objectName().startsWith(u"Canvas_") && item.isEnabled();
    });
    // The screen has the lowest z among the enabled canvases and so comes first, with the toasts
    // after it.
    std::ranges::sort(canvases, {}, &QQuickItem::z);
    QQuickItem* top = canvases.empty() ? nullptr : canvases.front();
    constexpr int filled_ahead = 20'000;
    // Lists and carousels build just the items near their visible part. Widening that range makes
    // the rest exist, so that they can be found, read and scrolled to. The wider range stays set
    // afterwards.
    for (QQuickItem* carousel :
         Shown_Items(top, [](const QQuickItem& item) { return item.property("reach").isValid(); })) {
        carousel->setProperty("reach", filled_ahead);
    }
    for (QQuickItem* list : Shown_Controls(top, {"QQuickItemView"})) {
        list->setProperty("displayMarginBeginning", filled_ahead);
        list->setProperty("displayMarginEnd", filled_ahead);
        QMetaObject::invokeMethod(list, "forceLayout");
        Settle();
    }
    return canvases;
}

// Clicks the item at the share "across" of its visible width. Throws if the item is destroyed by
// the scrolling or if no tried point belongs to it.
void Driver::Press(QQuickItem& item, const std::string& what, double across) {
    const QPointer<QQuickItem> alive(&item);
    Scroll_Into_View(item);
    Settle();
    if (!alive) {
        throw std::runtime_error(what + " went away while it was scrolled into view");
    }
    const QRectF reachable = Scene_Rect(item) & QRectF({}, Get_Window().size());
    // The middle may belong to a smaller target inside this one.
    for (const double down : {0.5, 0.25, 0.75, 0.1, 0.9}) {
        const QPoint point =
            (reachable.topLeft() + QPointF(reachable.width() * across, reachable.height() * down)).toPoint();
        // For an item 100 high the tried heights are 50, 25, 75, 10 and 90, and the first where
        // the item itself is hit gets the click.
        if (!reachable.isEmpty() && Item_Under(*Get_Window().contentItem(), point) == &item) {
            // What the tap did shows in the first frame after it; the rounds of layout after that
            // are later frames.
            const auto pressed = std::chrono::steady_clock::now();
            QTest::mouseClick(&Get_Window(), Qt::LeftButton, {}, point);
            _stage->window.Sync();
            Draw();
            // Holds one time for each click made through Press, so Choose adds two: the box and
            // the row.
            _tap_times.push_back(std::chrono::steady_clock::now() - pressed);
            Settle();
            return;
        }
    }
    throw std::runtime_error("something covers " + what);
}

// Toasts are searched as well, after the screen, and the index runs on from one to the other.
void Driver::Tap(const std::string& command, const std::string& text, int index) {
    const std::string what = "target \"" + command + "\"" + (text.empty() ? "" : " with text \"" + text + "\"");
    Press(Pick(Matching_Targets(Top_Screen_And_Toasts(), command, text), index, what), what);
}

void Driver::Type(const std::string& text, int index) {
    // Typing can make the screen drop the field, so the pointer is a guarded one and is checked
    // before the focus is taken away.
    const QPointer<QQuickItem> input = &Pick(Inputs_In(Top_Screen()), index, "input");
    Press(*input, "the input");
    // Selects and deletes what the field holds, so the text replaces it; an empty text just clears
    // the field.
    QTest::keyClick(&Get_Window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Get_Window(), Qt::Key_Delete);
    for (const char32_t code : QString::fromStdString(text).toUcs4()) {
        // A new line is Shift and Return, which begins one in a field of several lines as Return does.
        const bool is_new_line = code == U'\n';
        // Works by code point, so a character that needs two UTF-16 units, such as an emoji,
        // arrives as one key press. Qt::Key_unknown leaves it to the text to say what was typed.
        QTest::sendKeyEvent(QTest::Click, &Get_Window(), is_new_line ? Qt::Key_Return : Qt::Key_unknown,
                            QString::fromUcs4(&code, 1), is_new_line ? Qt::ShiftModifier : Qt::NoModifier);
    }
    if (input) {
        input->setFocus(false);
    }
    Settle();
}

// Value is a share from 0 to 1. A scale made of boxes is used when there is no slider: with five
// boxes, 0.5 picks index 2, the middle one.
void Driver::Scale(double value, int index) {
    const Items sliders = Shown_Controls(Top_Screen(), {"QQuickSlider"});
    const Items boxes = Matching_Targets({Top_Screen()}, "Set_Active", {});
    if (sliders.empty() && !boxes.empty() && index == 0) {
        Press(Pick(boxes, qRound(value * static_cast<double>(boxes.size() - 1)), "box"), "the scale");
        return;
    }
    QQuickItem& slider = Pick(sliders, index, "scale");
    const double inset = slider.property("inset").toDouble();
    // The track begins and ends an inset away from the edges. With a width of 220, an inset of 10
    // and a value of 0.25, the click lands at 60, a share of 0.27.
    Press(slider, "the scale", (inset + value * (slider.width() - 2 * inset)) / slider.width());
}

// The row is checked before the box is pressed, so a bad row leaves the dropdown closed.
void Driver::Choose(int row, int index) {
    QQuickItem& box = Pick(Shown_Controls(Top_Screen(), {"QQuickComboBox"}), index, "dropdown");
    if (row < 0 || row >= box.property("count").toInt()) {
        throw std::runtime_error("the dropdown has no row " + std::to_string(row));
    }
    Press(box, "the dropdown");
    auto* list = box.property("popup").value<QObject*>()->property("contentItem").value<QQuickItem*>();
    constexpr int centred = 1;
    // A list view has no item for a row far out of view, and itemAtIndex would then give null, so
    // the row is brought to the middle first.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, centred));
    Settle();
    QQuickItem* option = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, option), Q_ARG(int, row));
    if (!option) {
        throw std::runtime_error("the dropdown did not open");
    }
    Press(*option, "the row");
}

// Moves the tallest scroll view, taken to be the main one; a screen without any is left as it is.
void Driver::Scroll(double to) {
    const Items views = Shown_Items(Top_Screen(), Is_Scroll_View);
    if (!views.empty()) {
        Scroll_To_Share(**std::ranges::max_element(views, {}, &QQuickItem::height), to);
        Settle();
    }
}

void Driver::Drag(float x, float y, float dx, float dy, double seconds) {
    Settle();
    // At least four steps, so that even a drag of zero seconds arrives as a movement and not as a
    // jump. A dx of 100 then moves 25 a frame.
    const int frames = std::max(qRound(seconds * fake::Phone::frames_per_second), 4);
    const int frame_ms = 1000 / fake::Phone::frames_per_second;
    QPointF point(x, y);
    QTest::mousePress(&Get_Window(), Qt::LeftButton, {}, point.toPoint());
    for (int frame = 0; frame < frames; ++frame) {
        point += QPointF(dx, dy) / frames;
        QTest::mouseMove(&Get_Window(), point.toPoint(), frame_ms);
        Frame();
    }
    QTest::mouseRelease(&Get_Window(), Qt::LeftButton, {}, point.toPoint());
    Settle();
}

// The count holds for a single phone frame and is back to zero before the screen settles.
void Driver::Touch(int count) {
    _phone.device.touch_count = count;
    Frame();
    _phone.device.touch_count = 0;
    Settle();
}

void Driver::Focus(bool has_focus) {
    _phone.world->Set_Focus(has_focus);
    Settle();
}

void Driver::Shot(const std::string& path) {
    Settle();
    if (!Get_Window().grabWindow().save(QString::fromStdString(path), "PNG")) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::vector<std::string> Driver::Texts() {
    QStringList texts;
    for (QQuickItem* canvas : Top_Screen_And_Toasts()) {
        texts << Texts_In(canvas);
    }
    return To_Strings(texts);
}

// Covers the top screen without the toasts, unlike Tap and Texts.
std::vector<Target> Driver::Targets() {
    std::vector<Target> targets;
    for (QQuickItem* item : Targets_In(Top_Screen())) {
        targets.push_back({item->property("command").toString().toStdString(), Text_Of_Target(*item).toStdString(),
                           Window_Rect(*item)});
    }
    return targets;
}

// Lists the fields in the order that the index of Type counts.
std::vector<engine::Rect> Driver::Inputs() {
    std::vector<engine::Rect> inputs;
    for (QQuickItem* input : Inputs_In(Top_Screen())) {
        inputs.push_back(Window_Rect(*input));
    }
    return inputs;
}

std::vector<std::string> Driver::Problems() {
    QStringList cut_off;
    for (QQuickItem* canvas : Top_Screen_And_Toasts()) {
        cut_off << Cut_Off_Texts_In(canvas);
    }
    // The warnings reach back to the start of this Driver, while the cut-off texts are those on
    // screen now. The list is read after the loop, so warnings raised by settling the screen are
    // in it too.
    return To_Strings(Warnings::lines + cut_off);
}

} // namespace drive
