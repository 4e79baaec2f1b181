/*
 * Steps an index round the options, once for each new list and once for each spin, and wraps after
 * the last.
 */
#include "play/card/specific_card_spinner.h"

namespace settee {

void Specific_Card_Spinner::Show_Next(std::vector<std::string> options) {
    _options = std::move(options);
    _tmp_Text.Set_Active(!_options.empty());
    Spin();
}

void Specific_Card_Spinner::Try_Canvas_Click(std::string_view command) {
    if (command == "Spin") {
        Spin();
    }
}

void Specific_Card_Spinner::Spin() {
    if (_options.empty()) {
        return;
    }
    // The index outlives a change of options, and the remainder brings it back in range: -1 leads
    // to 0, and 4 with three new options leads to 5 % 3 = 2.
    _int_Index_Current = (_int_Index_Current + 1) % static_cast<int>(_options.size());
    _tmp_Text.Set_Text(_options[static_cast<std::size_t>(_int_Index_Current)]);
    Animator_.Play("Start");
}

} // namespace settee
