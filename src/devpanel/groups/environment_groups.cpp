// How start-up ended, which outside services run, and what the device is.
#include "devpanel/groups/groups.h"

#include "analytics/master_fb.h"
#include "analytics/master_mixpanel.h"
#include "devpanel/dev_group.h"
#include "engage/rating/master_rateus.h"
#include "engine/holder.h"
#include "frame/startup/master_ios_att.h"
#include "frame/startup/master_persistent_scene_loading.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/remote_service.h"
#include "remote/master_online_services.h"
#include "remote/master_production_build_settings.h"

#include <cmath>

namespace settee {
namespace {

// Both lines are live: they ask the loader again whenever they are refreshed, and no result is
// stored here.
class Loading_Group final : public Dev_Group {
public:
    explicit Loading_Group(engine::World& world) : Dev_Group(world, "Start-up") {
        // The loader reports whether loading ended because the maximum time ran out, so the answer
        // is negated to make a timely end the good verdict.
        Body().Add_Live_Line("Ended in time",
                             [this] { return Upper_Verdict(!Loader_->Get_Is_Finished_Loading_DueToMaxTime()); });
        Body().Add_Live_Line("Seconds waited", [this] {
            // nearbyint takes a half to the even side.
            return Plain(static_cast<float>(std::nearbyint(double{Loader_->Dev_Get_Total_WaitTime()} * 100) / 100));
        });
    }

private:
    engine::Ref<Master_Persistent_Scene_Loading> Loader_{this};
};

// A fixed caption that is green and ticked while the service runs, and red otherwise.
class Service_Line final : public Dev_Row {
public:
    Service_Line(std::string_view caption, std::function<bool()> runs) : Dev_Row(caption), _runs(std::move(runs)) {}

    // Asks once and uses the answer twice, so that colour and tick can't disagree if the state
    // changes in between.
    void Update_Visual() override {
        const bool runs = _runs();
        Set_Color(Color_Of(runs));
        Set_Ticked(runs);
    }

private:
    std::function<bool()> _runs;
};

// Each service line reads the state of its service when refreshed. The buttons refresh the
// matching line themselves after acting, so the developer sees the result of a press at once.
class Third_Party_Group final : public Dev_Group {
public:
    explicit Third_Party_Group(engine::World& world) : Dev_Group(world, "Outside services") {
        Dev_Row& body = Body();
        // No button refers to this line, so its reference isn't kept, unlike the three below.
        body.Add<Service_Line>("Internet", [this] { return Get_Platform().remote.Is_Reachable(); });
        auto& social = body.Add<Service_Line>("Social network", [this] { return FB_->Dev_Get_Is_Initialized(); });
        auto& analytics = body.Add<Service_Line>("Analytics", [this] { return Mixpanel_->Get_Is_Initialized(); });
        auto& online = body.Add<Service_Line>("Online services", [this] { return Online_->Get_Is_Initialized(); });

        Dev_Row& row = body.Add();
        Add_Button(row, "Start social network", "3rd_FB_Enable", [this, &social] {
            // The attempt comes before the refresh, otherwise the line would show the state from
            // before the press. A service that finishes starting later shows up at a later
            // refresh.
            FB_->Try_Enable_Service();
            social.Update_Visual();
        });
        // Starts nothing; it only reads the state again.
        Add_Button(row, "Check analytics", "3rd_Party_Mixpanel", [&analytics] { analytics.Update_Visual(); });
        Add_Button(row, "Start online services", "3rd_Party_Services", [this, &online] {
            Online_->Try_Enable_Service();
            online.Update_Visual();
        });
        Add_Button(row, "Store review", "3rd_Party_RateUs", [this] { RateUs_->Dev_Force_Request_RateUs(); });
        Add_Button(row, "Tracking permission", "3rd_Party_Ios_ATT", [this] { ATT_->Dev_Force_ATT_Request(); });
    }

private:
    engine::Ref<Master_FB> FB_{this};
    engine::Ref<Master_Mixpanel> Mixpanel_{this};
    engine::Ref<Master_Online_Services> Online_{this};
    engine::Ref<Master_RateUs> RateUs_{this};
    engine::Ref<Master_Ios_ATT> ATT_{this};
};

// Platform, model and type are read once when the group is built. Resolution and frame rate are
// live lines, since both can change while the app runs.
class Device_Group final : public Dev_Group {
public:
    explicit Device_Group(engine::World& world) : Dev_Group(world, "Device") {
        // A reference to the platform's own device object. The actions below outlive this
        // constructor, so they must not capture a local copy by reference.
        platform::Device& device = Get_Platform().device;
        const platform::Device_Facts facts = device.Get_Facts();
        Body().Add_Line("Platform", Plain(facts.platform));
        Body().Add_Line("Model", Plain(facts.model));
        Body().Add_Line("Type", Plain(facts.type));
        Body().Add_Live_Line("Resolution", [&device] {
            const platform::Screen_Area screen = device.Get_Screen();
            return Plain(engine::Number(screen.width) + " x " + engine::Number(screen.height));
        });
        Body().Add_Live_Line("Target frame rate", [&device] { return Plain(device.Get_Target_Frame_Rate()); });

        // Read once and copied into the action, so the copied text is the same as the id on
        // screen.
        const std::string id = Master_Production_Build_Settings_->Get_User_ID();
        Add_Button(Body().Add_Line("Id", Plain(id)), "Copy id", "Device_Copy_ID",
                   [&device, id] { device.Copy_To_Clipboard(id); });
    }

private:
    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};
};

} // namespace

void Add_Environment_Groups(engine::Holder& groups) {
    groups.Emplace<Loading_Group>();
    groups.Emplace<Third_Party_Group>();
    groups.Emplace<Device_Group>();
}

} // namespace settee
