#include "play/quiz/master_quiz_play.h"

namespace settee {

void Master_Quiz_Play::Try_Quiz_Play_ViaInfoActivity(const Shared<Info_Activity>& /*activity*/) {}

} // namespace settee
