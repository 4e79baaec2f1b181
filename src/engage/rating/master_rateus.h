// The prompt that asks for a rating in the store. When it may open, and the values that play sets
// for that, are in rateus_criteria.h.
#pragma once

#include "engage/rating/rateus_criteria.h"
#include "frame/toolkit/specific_icon_loading.h"
#include "records/fwd.h"

namespace settee {

class Master_Canvas;
class Master_FB;
class Master_Mixpanel;
class Master_Production_Build_Settings;

class Master_RateUs final : public engine::Component, public RateUs_Criteria {
public:
    explicit Master_RateUs(engine::World& world) : Component(world), RateUs_Criteria(this) {}

    // Opens after that activity when the feature is on and the criteria pass.
    void Try_Open_RateUs(const Shared<Info_Activity>& activity);
    [[nodiscard]] bool Get_RateUs_Opened() const { return _bln_Is_Opened; }
    void Try_Canvas_Click(std::string_view command) override;
    void Update_Mixpanel_Rating_Score();

    void Dev_Force_Open_Canvas();
    void Dev_Force_Request_RateUs() { Request_Review(); }

private:
    void Start() override;
    void Update(float frame_time) override;
    void Open_Canvas();
    void Try_Interaction_Rate();
    void Try_Interaction_Later();
    void Request_Review();
    void Ended_Loading() { Close_Canvas(); }
    void Close_Canvas();

    static constexpr float flt_Loading_Max = 2;

    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_FB> Master_FB_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};

    engine::Element _obj_Panel_Main{this, "question"};
    engine::Element _obj_Panel_Loading{this, "loading", false};
    engine::Child<Specific_Icon_Loading> Specific_Icon_Loading_{this, "ring", [this] { Ended_Loading(); }};
    Shared<Info_Activity> Info_Activity_;
    bool _bln_Is_Opened = false;
    bool _bln_Is_Loading = false;
    float _flt_Loading_Current = 0;
};

} // namespace settee
