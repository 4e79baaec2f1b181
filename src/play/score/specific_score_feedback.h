// One feedback text on the result screen of a check-in.
#pragma once

#include "engine/elements.h"
#include "records/fwd.h"

namespace settee {

class Master_Loc;

class Specific_Score_Feedback final : public engine::Component {
public:
    using Component::Component;

    // The item hides itself when the record is missing or disabled.
    void Enable_Initiate(const Shared<Info_Score_Feedback>& feedback);

private:
    engine::Ref<Master_Loc> Master_Loc_{this};

    engine::Text _tmp_Title{this, "title"};
    engine::Text _tmp_Description{this, "description"};
    // Trimmed and lower-cased; it chooses the item's tint.
    engine::Property<std::string> _category{this, "category"};
};

} // namespace settee
