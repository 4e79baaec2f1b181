// The screen on which a couple tells us what they think. Their text travels as a property of an
// analytics event; nothing of it stays on the device.
#pragma once

#include "frame/toolkit/specific_inputfield_raise.h"
#include "frame/toolkit/specific_scrollbar_visible_misc.h"

namespace settee {

class Master_Canvas;
class Master_Loc;
class Master_Mixpanel;
class Master_Toast;

class Master_Feedback final : public engine::Component {
public:
    using Component::Component;

    void Open_Canvas(std::string_view from_location);
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Try_Mixpanel_Record(std::string_view trigger);
    void Reset_Input(bool is_in_use);
    void Close_Canvas();

    static constexpr int int_Feedback_Minimal_Count_For_Valid = 5;

    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Toast> Master_Toast_{this};

    engine::Input _tmp_InputField_Feedback{this, "message"};
    engine::Child<Specific_Inputfield_Raise> Specific_Inputfield_Raise_{this, "lifter", _tmp_InputField_Feedback};
    engine::Child<Specific_Scrollbar_Visible_Misc> Specific_Scrollbar_Visible_Misc_{this, "fader",
                                                                                    _tmp_InputField_Feedback};
    std::string _str_FromLocation;
};

} // namespace settee
