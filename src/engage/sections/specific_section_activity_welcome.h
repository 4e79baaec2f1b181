// The gift that the welcome flow promises: the activities picked for a couple's first evenings.
#pragma once

#include "home/section/specific_section_activity.h"

namespace settee {

class Specific_Section_Activity_Welcome final : public Specific_Section_Activity {
public:
    using Specific_Section_Activity::Specific_Section_Activity;

private:
    void Enable_Initiate_Specific() override {
        _bln_Is_Legit_Initiate_Specific = Get_Is_Type_Section("Activity_Welcome");
    }
};

} // namespace settee
