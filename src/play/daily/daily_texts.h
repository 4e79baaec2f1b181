// The wording of a question of the day, which its tile, its section and its card share.
#pragma once

#include "records/fwd.h"

#include <string>

namespace settee {

class Master_Loc;
class Master_Portfolio;

// "Question of the day", or whichever kind it is.
[[nodiscard]] std::string Get_Daily_Title(const Info_Daily& daily, const Master_Loc& texts);
// An even id addresses the first partner about the second, an odd one the reverse.
[[nodiscard]] std::string Get_Daily_Text(const Info_Daily& daily, const Master_Loc& texts,
                                         const Master_Portfolio& partners);

} // namespace settee
