#include "frame/flow/master_canvas_flow.h"

namespace settee {

void Master_Canvas_Flow::Try_Flow_Progress_Summary_Close(std::string_view /*from_screen*/) {}

void Master_Canvas_Flow::Try_Flow_Weekly_Goal_Progress_Close(std::string_view /*from_screen*/) {}

void Master_Canvas_Flow::Try_Flow_Achievement_Earned_Close(std::string_view /*from_screen*/) {}

void Master_Canvas_Flow::Try_Flow_Streak_Close(std::string_view /*from_screen*/) {}

} // namespace settee
