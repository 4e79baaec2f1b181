// The seeded monkey on the real screens, with real pointer and key events through the driver. No QML
// warning may appear, and from wherever it gets to, the home screen must be a few taps away.
#include "drive/driver.h"
#include "engine/text.h"
#include "stress/run_size.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Words that take a screen away, most likely first.
constexpr std::array ways_out{"Close",  "Back", "Skip", "Later",  "Notnow", "Continue", "Next",
                              "Finish", "Done", "Ok",   "Cancel", "Exit",   "Leave",    "Home"};

class Screen_Monkey {
public:
    explicit Screen_Monkey(std::uint64_t seed) : _random(seed) {
        _phone.seed = _random();
        // A developer's phone, on which four fingers open the panel.
        _phone.settings.Override(R"({"developer_devices":[")" + _phone.device.id + "\"]}");
        Start();
    }

    void Act(long action) {
        _action = action;
        const auto roll = Below(1000);
        // What cannot be done, such as a tap on a target that something covers, is skipped.
        try {
            if (roll < 600) {
                Tap_Any();
            } else if (roll < 680) {
                static const std::array texts{"", "Ann", "Zoë 💕", "{0} {p_me} }{", "a name that goes on and on and on"};
                _driver->Type(texts.at(Below(texts.size())), static_cast<int>(Below(2)));
            } else if (roll < 720) {
                _driver->Scale(static_cast<double>(Below(11)) / 10, static_cast<int>(Below(2)));
            } else if (roll < 740) {
                _driver->Choose(static_cast<int>(Below(8)), static_cast<int>(Below(2)));
            } else if (roll < 800) {
                _driver->Scroll(static_cast<double>(Below(11)) / 10);
            } else if (roll < 850) {
                // From one point of the window to another.
                const auto& screen = _phone.device.screen;
                const auto point = [&](float size) {
                    return static_cast<float>(Below(static_cast<std::size_t>(size) - 2)) + 1;
                };
                const float x = point(screen.width);
                const float y = point(screen.height);
                _driver->Drag(x, y, point(screen.width) - x, point(screen.height) - y);
            } else if (roll < 920) {
                _driver->Wait(static_cast<double>(1 + Below(40)) / 20);
            } else if (roll < 945) {
                _driver->Focus(false);
                _driver->Wait(0.2);
                if (Below(3) == 0) {
                    _phone.clock.now += std::chrono::hours(1 + Below(30));
                }
                _driver->Focus(true);
            } else if (roll < 965) {
                const auto seconds = std::chrono::seconds(std::array{3600, 86400, 8 * 86400}.at(Below(3)));
                _phone.clock.now += Below(3) == 0 ? -seconds : seconds;
            } else if (roll < 970) {
                _driver->Touch(4);
            } else if (roll < 975) {
                Restart();
            } else {
                Go_Home();
            }
        } catch (const std::runtime_error&) {
            ++skipped;
        }
        _driver->Wait(0.5);
        ++screens_seen[_phone.Top_Screen()];
        Check();
    }

    void Go_Home() {
        // A start from the loading scene, after a new day or from the developer panel, takes a few seconds.
        for (int waits = 0; _phone.world->Get_Scene_Name() != "Scene_Main" && waits < 30; ++waits) {
            _driver->Wait(1);
        }
        for (int tap = 0; tap < 25 && !At_Home(); ++tap) {
            const std::vector<drive::Target> targets = _driver->Targets();
            std::vector<std::size_t> exits;
            for (const std::string_view word : ways_out) {
                for (std::size_t index = 0; index < targets.size(); ++index) {
                    if (engine::Lower(targets[index].command).find(engine::Lower(word)) != std::string::npos) {
                        exits.push_back(index);
                    }
                }
            }
            if (exits.empty()) {
                // A busy screen, such as the rating prompt's thank-you ring, offers no way out until it is done.
                _driver->Wait(1);
                continue;
            }
            try {
                Tap(targets, exits.at(tap < 5 ? 0 : Below(exits.size())));
            } catch (const std::runtime_error&) {
            }
            _driver->Wait(0.5);
        }
        ASSERT_TRUE(At_Home()) << "no way home from " << testing::PrintToString(_phone.Screens()) << " in "
                               << _phone.world->Get_Scene_Name() << " at action " << _action;
    }

    std::map<std::string, long> screens_seen;
    long skipped = 0;

private:
    std::size_t Below(std::size_t limit) { return limit > 0 ? _random() % limit : 0; }

    void Start() {
        _driver.emplace(_phone);
        Go_Home();
    }

    void Restart() {
        static constexpr std::array languages{"English", "German",  "Polish",    "French",
                                              "Spanish", "Italian", "Portuguese"};
        _phone.device.system_language = languages.at(Below(languages.size()));
        // Now and then on the smallest phone.
        _phone.device.screen =
            Below(3) == 0 ? platform::Screen_Area{0, 0, 320, 568} : platform::Screen_Area{0, 0, 390, 844};
        _driver.reset();
        Start();
    }

    [[nodiscard]] bool At_Home() const {
        const std::string top = _phone.Top_Screen();
        return top.starts_with("Canvas_Home") || top == "Canvas_Welcome";
    }

    void Tap_Any() {
        std::vector<drive::Target> targets = _driver->Targets();
        // The developer panel's previews show a screen alone, with nothing under it to go back to.
        if (_phone.Top_Screen() == "Canvas_Dev") {
            std::erase_if(targets, [](const drive::Target& target) { return target.command.starts_with("Screen_"); });
        }
        if (!targets.empty()) {
            Tap(targets, Below(targets.size()));
        }
    }

    // The driver finds a target by its command, a text it contains and its place among those.
    void Tap(const std::vector<drive::Target>& targets, std::size_t chosen) {
        const drive::Target& target = targets.at(chosen);
        if (_traces) {
            std::cout << _action << " on " << _phone.Top_Screen() << ": tap " << target.command << " '" << target.text
                      << "'" << std::endl;
        }
        const auto index = std::count_if(
            targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(chosen), [&](const drive::Target& other) {
                return other.command == target.command && other.text.find(target.text) != std::string::npos;
            });
        _driver->Tap(target.command, target.text, static_cast<int>(index));
    }

    // Texts cut off by a long name or a language are for the look of the screens; a warning is a fault.
    void Check() {
        std::vector<std::string> warnings;
        std::ranges::copy_if(_driver->Problems(), std::back_inserter(warnings),
                             [](const std::string& problem) { return !problem.starts_with("cut off: "); });
        ASSERT_THAT(warnings, testing::IsEmpty()) << "on " << _phone.Top_Screen() << " at action " << _action;
    }

    std::mt19937_64 _random;
    fake::Phone _phone;
    std::optional<drive::Driver> _driver;
    long _action = 0;
    // SETTEE_TRACE=1 prints each tap.
    bool _traces = stress::Run_Size("SETTEE_TRACE", 0) != 0;
};

TEST(Monkey, OnTheRealScreensNoWarningAppearsAndEveryScreenCanBeLeft) {
    const long actions = stress::Run_Size("SETTEE_ACTIONS", 300);
    Screen_Monkey monkey(stress::Seed());
    for (long action = 0; action < actions && !testing::Test::HasFatalFailure(); ++action) {
        monkey.Act(action);
    }
    if (!testing::Test::HasFatalFailure()) {
        monkey.Go_Home();
    }
    std::cout << monkey.skipped << " actions could not be done; top screens after each action: "
              << testing::PrintToString(monkey.screens_seen) << std::endl;
}

} // namespace
