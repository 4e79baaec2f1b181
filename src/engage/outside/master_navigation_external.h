// Every way out of the app: web pages, the contact mail, the system settings and the share sheet.
// Each is recorded, with the place it was taken from, and sent before the app loses focus.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Loc;
class Master_Mixpanel;
class Master_Production_Build_Settings;

class Master_Navigation_External final : public engine::Component {
public:
    using Component::Component;

    void Open_App_Store(std::string_view from) { Open_Page("App-Store", "url_store", from); }
    void Open_IG(std::string_view from) { Open_Page("IG", "url_social_ig", from); }
    void Open_TikTok(std::string_view from) { Open_Page("TikTok", "url_social_tiktok", from); }
    void Open_FB(std::string_view from) { Open_Page("FB", "url_social_fb", from); }
    void Open_PrivacyPolicy(std::string_view from) { Open_Page("PrivacyPolicy", "url_privacy_policy", from); }
    void Open_TermsOfService(std::string_view from) { Open_Page("TermsOfService", "url_terms", from); }

    // The forms ask for the user id, so it can be put on the clipboard first.
    void Try_Open_Survey_CopyID(bool copy_id, std::string_view from) {
        Open_Page("Survey", "url_survey", from, copy_id);
    }
    void Try_Open_Survey_Premium_CopyID(bool copy_id, std::string_view from) {
        Open_Page("Survey-Premium", "url_survey_premium", from, copy_id);
    }

    void Open_Email(std::string_view from);
    void Open_Device_Settings(std::string_view from);

    // While the sheet of one is open, another of the same kind is only recorded.
    void Try_Share_App_WithCode(std::string_view from);
    void Try_Share_Question(std::string_view question, std::string_view from);

private:
    void On_Focus(bool has_focus) override { _bln_Has_Focus_App = has_focus; }
    void Record_Navigation(std::string_view target, std::string_view from);
    void Open_Page(std::string_view target, const std::string& setting, std::string_view from, bool copy_id = false);
    engine::Step Share(bool* is_in_process, std::string subject, std::string text);

    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};
    bool _bln_Has_Focus_App = true;
    bool _bln_Is_In_Process_ShareApp = false;
    bool _bln_Is_In_Process_ShareQuestion = false;
};

} // namespace settee
