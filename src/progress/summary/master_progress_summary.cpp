#include "progress/summary/master_progress_summary.h"

namespace settee {

void Master_Progress_Summary::Open_Canvas(Shared<Info_Activity>) {}

} // namespace settee
