// A whole fake device in virtual time, on which a world runs without a window.
#pragma once

#include "engine/world.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "support/fake_services.h"

#include <stdexcept>

namespace fake {

class Phone {
public:
    static constexpr int frames_per_second = 60;

    // Saves go to `files`, in memory, unless a real folder is given. In a folder the analytics
    // service keeps its identity and super properties from launch to launch, as on a real phone.
    explicit Phone(platform::Files* folder = nullptr);

    // Kills whatever runs, as the system would, and gives an empty world on the same files.
    engine::World& New_World();
    // Starts the real app in its loading scene.
    void Launch();
    // Launches, and waits until the first screen of the main scene takes taps.
    void Start();

    // Call it before a start: the couple is then Maya and Tom, who have passed the welcome flow
    // without answering its questions, and the app opens on the home screen.
    void Skip_Welcome() { _skips_welcome = true; }

    void Frame();
    void Wait(double seconds);
    void Set_Clock(const std::string& time) { clock.now = Parse_Time(time); }

    // The scene's component of that class.
    template <class T> [[nodiscard]] T& Get() const {
        T* found = world->Find<T>();
        return found ? *found : throw std::logic_error(std::string("the scene holds no ") + typeid(T).name());
    }
    // The open screens, bottom first, and the top one.
    [[nodiscard]] std::vector<std::string> Screens() const;
    [[nodiscard]] std::string Top_Screen() const;
    // Sends a command to the top screen's controller, then waits out the input block.
    void Send(std::string_view command);

    std::uint64_t seed = 1;
    platform::Settings settings;
    Package package;
    Files files;
    Log log;
    Clock clock;
    Device device;
    Outside outside{clock};
    Notifications notifications;
    Remote_Service remote{clock};
    Analytics analytics{clock};
    platform::Platform platform;
    std::unique_ptr<engine::World> world;

private:
    void Try_Pass_Welcome();

    std::int64_t _frames = 0;
    bool _skips_welcome = false;
};

} // namespace fake
