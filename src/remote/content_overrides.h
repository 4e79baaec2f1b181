// Merges the content overrides of a remote document into the stores and their saved files.
#pragma once

#include <string_view>

namespace settee {

class Master_Database_Loader;
class Remote_Document;

// The override of a kind is under the key "<prefix>_json_<Kind>". One that does not parse is passed over.
// The A/B tests themselves are overridden only when asked, so that a variant cannot change them.
void Override_Content(const Master_Database_Loader& stores, const Remote_Document& document, std::string_view prefix,
                      bool including_ab);

} // namespace settee
