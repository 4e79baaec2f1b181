// What the remote configuration applied, and what the app was built with.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "engine/holder.h"
#include "remote/database_remoteconfiguration.h"
#include "remote/master_production_build_settings.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

using Build = Master_Production_Build_Settings;
using Remote = Database_RemoteConfiguration;

// Pairs a caption with a getter, so that rows can be driven by tables. Add_Flag_Lines turns an
// entry into a live line that calls the getter on the owner. Remote and Build need tables of
// different types, because a member pointer belongs to its class. Server_Settings_Group fills its
// body in Generate_Rows, and Client_Settings_Group does so in its constructor.
template <class Owner> struct Flag_Line {
    std::string_view caption;
    bool (Owner::*get)() const;
};

constexpr Flag_Line<Remote> server_flags[]{
    {"Questionnaire", &Remote::Dev_Get_Is_MoreInfo_Allowed},
    {"Analytics", &Remote::Dev_Get_Is_Mixpanel_Allowed},
    {"Notifications", &Remote::Dev_Get_Is_Notifications_Allowed},
    {"Miscellaneous", &Remote::Dev_Get_Is_Misc_Allowed},
    {"Rating prompt", &Remote::Dev_Get_Is_RateUs_Allowed},
    {"Survey", &Remote::Dev_Get_Is_Survey_Allowed},
    {"A/B tests", &Remote::Dev_Get_Is_AB_Allowed},
};

constexpr Flag_Line<Build> client_flags[]{
    {"Production", &Build::Get_IsBuild_ProductionBuild},
    {"Questionnaire", &Build::Get_IsBuild_MoreInfo_Allowed},
    {"Notifications", &Build::Get_IsBuild_Notifications_Allowed},
    {"Analytics", &Build::Get_IsBuild_Mixpanel_Allowed},
    {"Miscellaneous", &Build::Get_IsBuild_Misc_Allowed},
    {"Rating prompt", &Build::Get_IsBuild_RateUs_Allowed},
    {"Survey", &Build::Get_IsBuild_Survey_Allowed},
    {"A/B tests", &Build::Get_IsBuild_AB_Allowed},
};

constexpr Flag_Line<Build> testing_flags[]{
    {"Analytics", &Build::Get_Is_Testing_Mixpanel_Allowed},
    {"Notification permission", &Build::Get_Is_Testing_Device_Notification_Permission_Granted},
    {"Remote configuration", &Build::Get_Is_Testing_RemoteConfiguration_Allowed},
    {"A/B configuration", &Build::Get_Is_Testing_AB_RemoteConfiguration_Allowed},
    {"Screenshots disabled", &Build::Get_Is_Testing_Screenshot_Disabled},
    {"Welcome flow", &Build::Get_Is_Testing_Welcome_Flow_Allowed},
    {"English as fallback", &Build::Get_Is_Testing_Loc_Backup_Allowed},
};

// owner is a Ref member of the calling group and is captured by reference, as is the table entry.
// Both must outlive the rows, so do not pass a temporary or a local table.
void Add_Flag_Lines(Dev_Row& parent, const auto& owner, const auto& flags) {
    for (const auto& flag : flags) {
        // The owner is dereferenced before the member pointer is applied, so this calls the getter
        // on the object behind the Ref each time the line is evaluated.
        parent.Add_Live_Line(flag.caption, [&owner, &flag] { return Upper_Verdict((*owner.*flag.get)()); });
    }
}

class Server_Settings_Group final : public Dev_Group {
public:
    explicit Server_Settings_Group(engine::World& world) : Dev_Group(world, "Server settings") {}

private:
    void Generate_Rows() override {
        Body().Add_Live_Line("Environment", [this] { return Environment_Banner(Build_->Get_Is_ProductionBuild()); });
        Body().Add_Live_Line("Version tier", [this] {
            const std::string& tier = Remote_->Dev_Get_App_Version_Environment();
            // The tier's text is shown as it is, and the colour depends on an exact,
            // case-sensitive match with "high".
            return Dev_Status{tier, Color_Of(tier == "high")};
        });
        Body().Add_Live_Line("Forced update",
                             [this] { return Upper_Verdict(Remote_->Dev_Get_Force_Update_To_Current()); });
        Body().Add_Live_Line("Configuration version", [this] {
            // The colour is fixed, since the version is shown for information and not judged.
            return Dev_Status{Remote_->Dev_Get_App_Remote_Configuration_Version(), Color_Passed};
        });
        // Unlike the lines around it, this list is read once, when the rows are generated.
        Add_App_Versions(Body().Add_Line("App versions of the tier"));
        Add_Flag_Lines(Body(), Remote_, server_flags);
    }

    void Add_App_Versions(Dev_Row& parent) const {
        for (const auto& versions : Remote_->Dev_Get_App_Versions()) {
            // The groups keep their order, but each one is walked from its end: {1.0, 1.1}
            // followed by {2.0} gives 1.1, 1.0, 2.0. Empty entries produce no line.
            for (auto version = versions.rbegin(); version != versions.rend(); ++version) {
                if (!version->empty()) {
                    parent.Add_Line(*version);
                }
            }
        }
    }

    engine::Ref<Build> Build_{this};
    engine::Ref<Remote> Remote_{this};
};

class Client_Settings_Group final : public Dev_Group {
public:
    explicit Client_Settings_Group(engine::World& world) : Dev_Group(world, "Client settings") {
        // The Ref members below are already initialised when this body runs, so they can be read
        // here. This line and the platform are read once, while the flags that follow stay live.
        Body().Add_Line("App version", Plain(Database_Profile_->Get_App_Version_viaBuild()));
        Body().Add_Line("Bundle version", Plain("--"));
        Body().Add_Line("Platform", Plain(Remote_->Dev_Get_Platform()));
        Add_Flag_Lines(Body(), Build_, client_flags);
        Add_Flag_Lines(Add_Fold("Testing switches", "Client_Show_EditorTesting"), Build_, testing_flags);
    }

private:
    engine::Ref<Build> Build_{this};
    engine::Ref<Remote> Remote_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
};

} // namespace

void Add_Settings_Groups(engine::Holder& groups) {
    groups.Emplace<Server_Settings_Group>();
    groups.Emplace<Client_Settings_Group>();
}

} // namespace settee
