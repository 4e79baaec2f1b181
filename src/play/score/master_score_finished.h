// The result of one finished check-in: its number on a gauge, and below it what goes well, what needs
// care and where the partners see things differently. The save is only read.
#pragma once

#include "engine/holder.h"
#include "play/scale/result_screen.h"

namespace settee {

namespace analytics {
struct Score;
struct Score_Finish;
} // namespace analytics

class Database_AB_Setup;
class Database_Score;
class Database_Template;
class Master_Score;
class Master_Timer;

class Master_Score_Finished final : public Result_Screen {
public:
    explicit Master_Score_Finished(engine::World& world);

    // Does nothing without a save, or when its score is no longer on offer.
    void Try_Score_Finished_ViaScoreSave(const Shared<Info_Score_Save>& save, bool with_loading);
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Update_Visual() override;
    void Update_Visual_Feedback(std::string_view category, engine::Holder& holder);

    // The two places that events have for a category: its first feedback and its last, 0 where there is none.
    [[nodiscard]] std::pair<int, int> Get_Feedback_IDs(std::string_view category) const;
    [[nodiscard]] analytics::Score Describe_Score() const;
    [[nodiscard]] analytics::Score_Finish Describe_Finish() const;

    engine::Ref<Database_AB_Setup> Database_AB_Setup_{this};
    engine::Ref<Database_Score> Database_Score_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Master_Score> Master_Score_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};

    engine::Text _tmp_Date{this, "date"};
    engine::Text _tmp_Result{this, "score"};
    // Degrees, anticlockwise. The mask is the part of the half circle left empty; the needle rests upright at 50.
    engine::Property<float> _mask_angle{this, "maskAngle"};
    engine::Property<float> _needle_angle{this, "needleAngle"};
    engine::Property<bool> _has_needle{this, "hasNeedle"};
    engine::Holder _positive{this, "positive"};
    engine::Holder _negative{this, "negative"};
    engine::Holder _difference{this, "difference"};

    Shared<Info_Score_Save> Info_Score_Save_;
    Shared<Info_Score> Info_Score_;
};

} // namespace settee
