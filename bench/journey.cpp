// Times a whole journey on the real screens, drawn by the software renderer: the welcome flow, every
// tab, a pack to its end and back home. It prints one JSON object: each tap's time from the press to
// the drawn frame that shows it, and the frames of scrolling home, sliding a card and the confetti of
// a pack. Time is virtual, so what is measured is work alone.
#include "drive/driver.h"
#include "platform/desktop/posix/data_folder.h"
#include "support/temporary_folder.h"

#include <QQuickWindow>
#include <QTest>

#include <iostream>
#include <sstream>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double frame_seconds = 1.0 / fake::Phone::frames_per_second;
constexpr double between_taps = 0.6;

class Journey {
public:
    explicit Journey(drive::Driver& driver) : _driver(driver) {}

    void Tap(const std::string& command, const std::string& text = {}, int index = 0) {
        _driver.Tap(command, text, index);
        _taps.emplace_back(text.empty() ? command : command + " " + text,
                           Milliseconds(_driver.Get_Tap_Times().back()).count());
        _driver.Wait(between_taps);
    }
    bool Offers(const std::string& command) {
        return std::ranges::count(_driver.Targets(), command, &drive::Target::command) > 0;
    }

    // A frame is the rules' tick, the screens brought up to date and the window drawn.
    void Timed_Frames(double seconds) {
        for (auto frames = std::llround(seconds * fake::Phone::frames_per_second); frames > 0; --frames) {
            Timed_Frame([] {});
        }
    }

    // A finger drags across the window over half a second and lets go; then whatever it threw settles.
    void Timed_Drag(QPointF from, QPointF by) {
        constexpr int frames = 30;
        QQuickWindow& window = _driver.Get_Window();
        QTest::mousePress(&window, Qt::LeftButton, {}, from.toPoint());
        for (int frame = 1; frame <= frames; ++frame) {
            Timed_Frame([&] {
                QTest::mouseMove(&window, (from + by * frame / frames).toPoint(),
                                 static_cast<int>(frame_seconds * 1000));
            });
        }
        Timed_Frame([&] { QTest::mouseRelease(&window, Qt::LeftButton, {}, (from + by).toPoint()); });
        Timed_Frames(1.5);
    }

    [[nodiscard]] const std::vector<double>& Get_Frame_Times() const { return _frames; }
    [[nodiscard]] const std::vector<std::pair<std::string, double>>& Get_Taps() const { return _taps; }

private:
    void Timed_Frame(const auto& input) {
        const auto start = std::chrono::steady_clock::now();
        input();
        _driver.Wait(frame_seconds);
        _frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    }

    drive::Driver& _driver;
    std::vector<double> _frames;
    std::vector<std::pair<std::string, double>> _taps;
};

std::string To_Json(const std::vector<double>& values) {
    std::ostringstream text;
    text << '[';
    for (std::size_t index = 0; index < values.size(); ++index) {
        text << (index ? "," : "") << values[index];
    }
    return text.str() + ']';
}

void Walk(drive::Driver& driver, bool long_names) {
    Journey journey(driver);
    driver.Wait(3);
    for (const char* command : {"Intro_Next", "Personalize_Skip", "Name_Next", "Gift_Next"}) {
        if (long_names && std::string_view(command) == "Name_Next") {
            // As if a page of text were pasted into each: the fields keep what they take.
            for (int input = 0; input < 2; ++input) {
                driver.Type(std::string(1000, input == 0 ? 'a' : 'b'), input);
            }
        }
        journey.Tap(command);
    }
    const QSizeF size = driver.Get_Window().size();
    journey.Timed_Drag({size.width() / 2, size.height() * 0.75}, {0, -size.height() * 0.6});
    journey.Timed_Drag({size.width() / 2, size.height() * 0.3}, {0, size.height() * 0.6});
    driver.Scroll(0);
    // The first row of tiles slides sideways.
    const auto tiles = driver.Targets();
    const auto tile = std::ranges::find(tiles, "Activity_Pack_Interact", &drive::Target::command);
    if (tile != tiles.end()) {
        const QPointF middle(tile->rect.x + tile->rect.width / 2, tile->rect.y + tile->rect.height / 2);
        journey.Timed_Drag(middle, {-size.width() * 0.6, 0});
        journey.Timed_Drag(middle, {size.width() * 0.6, 0});
    }
    for (const char* tab : {"Explore", "Score", "Settings", "This week"}) {
        journey.Tap("Open_Canvas", tab);
    }
    journey.Tap("Activity_Pack_Interact");
    journey.Tap("Start");
    // The pack throws its confetti while it is played.
    journey.Timed_Frames(3);
    while (journey.Offers("Card_Next")) {
        journey.Tap("Card_Next");
    }
    driver.Wait(2);
    for (const char* way_home : {"Feedback_Positive", "Close", "Close_Game"}) {
        if (journey.Offers(way_home)) {
            journey.Tap(way_home);
        }
    }
    std::ostringstream taps;
    for (const auto& [what, milliseconds] : journey.Get_Taps()) {
        taps << (taps.tellp() > 0 ? "," : "") << R"({"tap":")" << what << R"(","ms":)" << milliseconds << '}';
    }
    std::cout << R"({"taps":[)" << taps.str() << R"(],"frames_ms":)" << To_Json(journey.Get_Frame_Times())
              << R"(,"problems":)" << driver.Problems().size() << "}\n";
}

} // namespace

// With --long-names, the couple pastes a long text into each name field of the welcome flow.
int main(int argc, char** argv) {
    try {
        const bool long_names = argc > 1 && std::string_view(argv[1]) == "--long-names";
        const auto application = drive::Start_Offscreen_Application();
        const fake::Temporary_Folder folder;
        fake::Log log;
        platform::desktop::Data_Folder files(folder.Path(), log);
        fake::Phone phone(&files);
        drive::Driver driver(phone);
        Walk(driver, long_names);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "the journey failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
