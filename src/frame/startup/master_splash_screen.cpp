/*
 * Plays the logos as a chain in which the end of each "Fall" calls for the next, and reports the
 * splash done after the last one.
 */
#include "frame/startup/master_splash_screen.h"

#include "frame/startup/master_launch_scene_loading.h"

namespace settee {

std::vector<engine::Animator::State> Master_Splash_Screen::Logo_States() {
    return {{.name = "Hidden"}, {.name = "Fall", .duration = 0.35f, .on_end = [this] { Try_Next_Splash_Logo(); }}};
}

void Master_Splash_Screen::Enable_Initiate() {
    _int_Index_Current = -1;
    Start_Step(Begin_WithDelay());
}

engine::Step Master_Splash_Screen::Begin_WithDelay() {
    co_await engine::Delay(flt_Delay);
    Try_Next_Splash_Logo();
}

void Master_Splash_Screen::Try_Next_Splash_Logo() {
    // The index runs from -1: 0 plays the first logo, 1 starts the loading and plays the second,
    // and 2 is past the array and ends the splash.
    const auto index = static_cast<std::size_t>(++_int_Index_Current);
    if (index >= _lst_Manager_Canvas_Splash_Section.size()) {
        _bln_IsDone_Loading = true;
        return;
    }
    if (index == 1) {
        Master_Launch_Scene_Loading_->Try_Load_Next_Screen();
    }
    _lst_Manager_Canvas_Splash_Section.at(index).Play("Fall");
}

} // namespace settee
