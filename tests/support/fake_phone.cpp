/*
 * Drives the app in virtual time against the fake services. Start builds a fresh world and calls
 * Frame until the main scene is up; Wait and Send pass their time through the same Frame. A frame
 * moves the clock before it ticks the world, so replies that fall due are delivered ahead of the
 * app's own update. Frame, the screen queries and Send all use the current world, so one must have
 * been made first.
 */
#include "support/fake_phone.h"

#include "app/package.h"
#include "app/scenes.h"
#include "frame/screens/canvas_generic_misc.h"
#include "frame/screens/master_canvas.h"
#include "stores/profile/database_profile.h"

#include <cmath>

namespace fake {
namespace {

constexpr double past_the_input_block = 0.5;
constexpr int longest_start_seconds = 30;

} // namespace

Phone::Phone(platform::Files* folder)
    : settings(app::Built_In_Settings()), platform{settings, package,       folder ? *folder : files,
                                                   log,      clock,         device,
                                                   outside,  notifications, remote,
                                                   analytics} {
    if (folder) {
        analytics.Keep_In(*folder, log);
    }
}

engine::World& Phone::New_World() {
    world.reset();
    // Worlds of one phone get consecutive seeds, such as 1, 2 and 3, so launches differ from each
    // other but the same series repeats from the same first seed.
    world = std::make_unique<engine::World>(platform, seed++);
    return *world;
}

void Phone::Launch() {
    app::Launch(New_World());
}

void Phone::Start() {
    Launch();
    for (int frame = 0; world->Get_Scene_Name() != "Scene_Main"; ++frame) {
        // At 30 seconds of 60 frames the limit is 1800, counted in frames and not in real time.
        if (frame > longest_start_seconds * frames_per_second) {
            throw std::runtime_error("the main scene did not load");
        }
        Frame();
    }
    Wait(past_the_input_block);
}

void Phone::Frame() {
    // Sixty frames make exactly one second on the clock.
    const auto time_at = [](std::int64_t frame) {
        // Dividing the running total keeps rounding from adding up: the first frames end at 16666,
        // 33333 and 50000 microseconds.
        return std::chrono::microseconds(frame * 1'000'000 / frames_per_second);
    };
    ++_frames;
    clock.Advance(time_at(_frames) - time_at(_frames - 1));
    Try_Pass_Welcome();
    world->Tick(1.0f / frames_per_second);
    analytics.Tick();
}

// Acts between the load of the profile and the start of the main scene.
void Phone::Try_Pass_Welcome() {
    using namespace settee;
    auto* profile = _skips_welcome ? world->Find<Database_Profile>() : nullptr;
    if (profile && Is_Present(profile->Get_Info())) {
        // Cleared on first use, so a later launch does not write the couple again.
        _skips_welcome = false;
        profile->Set_List_Portfolio({Make<Info_Portfolio>({.int_ID = 1, .str_Name = "Maya"}),
                                     Make<Info_Portfolio>({.int_ID = 2, .str_Name = "Tom"})});
        profile->Set_Has_Passed_Welcome(true);
    }
}

void Phone::Wait(double seconds) {
    // Half a second is 30 frames; less than half a frame rounds to none.
    for (auto frames = std::llround(seconds * frames_per_second); frames > 0; --frames) {
        Frame();
    }
}

std::vector<std::string> Phone::Screens() const {
    return Get<settee::Master_Canvas>().Get_List_Screen_Name_Open();
}

std::string Phone::Top_Screen() const {
    return Get<settee::Master_Canvas>().Get_Latest_Screen_Name_Open();
}

void Phone::Send(std::string_view command) {
    const auto* canvas = Get<settee::Master_Canvas>().Get_Canvas_ViaName(Top_Screen());
    if (!canvas) {
        throw std::logic_error("no screen is open");
    }
    canvas->Get_Controller()->Try_Canvas_Click(command);
    Wait(past_the_input_block);
}

} // namespace fake
