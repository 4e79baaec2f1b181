// The kinds of invitation on the home tabs: feedback, a rating, sharing, the social pages, the
// surveys and a second look at one answer of the questionnaire.
#pragma once

#include "engage/sections/specific_section_invitation.h"
#include "engine/text.h"

namespace settee {

class Master_Feedback;
class Master_Update_MoreInfo;

// The simplest kind: it leaves the base's legitimacy test alone and adds just its own texts, its
// command and what follows a click.
class Specific_Section_Feedback final : public Specific_Section_Invitation {
public:
    // The base compares this command with the one a click brings, so it has to be the same text
    // that the button sends.
    explicit Specific_Section_Feedback(engine::World& world) : Specific_Section_Invitation(world, "Feedback") {}

private:
    void Update_Visual_Specific() override {
        Show("scenes/feedback", "Section_Feedback_Description"_loc, "Section_Feedback_Button"_loc);
    }
    void Accept() override;

    engine::Ref<Master_Feedback> Master_Feedback_{this};
};

class Specific_Section_RateUs final : public Specific_Section_Invitation {
public:
    explicit Specific_Section_RateUs(engine::World& world) : Specific_Section_Invitation(world, "Open_Store") {}

private:
    void Update_Visual_Specific() override {
        Show("scenes/rate", "Section_Rate Us_Description"_loc, "Section_Rate Us_Button"_loc);
    }
    // Ties the invitation to the build settings, so the rating can be withdrawn without touching
    // the section itself.
    void Set_Is_Legit_Specifics() override;
    void Accept() override;
};

class Specific_Section_Share final : public Specific_Section_Invitation {
public:
    explicit Specific_Section_Share(engine::World& world) : Specific_Section_Invitation(world, "Share") {}

private:
    void Update_Visual_Specific() override {
        Show("scenes/share", "Section_Share_Description"_loc, "Section_Share_Button"_loc);
    }
    void Accept() override;
};

class Specific_Section_Social_IG final : public Specific_Section_Invitation {
public:
    // Both social kinds answer to "Open_Social", so the command alone doesn't tell them apart. The
    // page that opens depends on which object receives the click.
    explicit Specific_Section_Social_IG(engine::World& world) : Specific_Section_Invitation(world, "Open_Social") {}

private:
    void Update_Visual_Specific() override {
        Show("scenes/social", "Section_Social IG_Description"_loc, "Section_Social IG_Button"_loc);
    }
    void Accept() override;
};

class Specific_Section_Social_TikTok final : public Specific_Section_Invitation {
public:
    explicit Specific_Section_Social_TikTok(engine::World& world) : Specific_Section_Invitation(world, "Open_Social") {}

private:
    void Update_Visual_Specific() override {
        Show("scenes/talk", "Section_Social TikTok_Description"_loc, "Section_Social TikTok_Button"_loc);
    }
    void Accept() override;
};

// The forms are in English only, so nobody else is invited.
class Specific_Section_Survey : public Specific_Section_Invitation {
public:
    // The premium survey inherits this constructor, and with it the command "Survey_Open".
    explicit Specific_Section_Survey(engine::World& world) : Specific_Section_Invitation(world, "Survey_Open") {}

private:
    void Update_Visual_Specific() override {
        Show("scenes/survey", "Section_Survey_Description"_loc, "Section_Survey_Button"_loc);
    }
    // Not overridden by the premium survey, so a change to this test reaches both kinds.
    void Set_Is_Legit_Specifics() override;
    void Accept() override;
};

// Differs from the plain survey in its texts and in the form that Accept opens. The drawing is the
// same, and the command and the test of whether it may be shown are inherited.
class Specific_Section_Survey_Premium final : public Specific_Section_Survey {
public:
    using Specific_Section_Survey::Specific_Section_Survey;

private:
    void Update_Visual_Specific() override {
        Show("scenes/survey", "Section_Survey Premium_Description"_loc, "Section_Survey Premium_Button"_loc);
    }
    void Accept() override;
};

// The section record names the question, and its texts are found by the section's name.
class Specific_Section_Update_MoreInfo final : public Specific_Section_Invitation {
public:
    explicit Specific_Section_Update_MoreInfo(engine::World& world)
        : Specific_Section_Invitation(world, "Update_MoreInfo") {}

private:
    // The keys depend on the record, so they are put together at run time and can't be literals as
    // in the other kinds.
    void Update_Visual_Specific() override;
    void Accept() override;

    // The question is edited inside the app, so Accept goes through this master and not through
    // the navigation that the base provides.
    engine::Ref<Master_Update_MoreInfo> Master_Update_MoreInfo_{this};
};

} // namespace settee
