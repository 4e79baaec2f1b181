// Brings a profile that another version of the app wrote up to date. It changes the record only;
// the profile store saves the result, in one write together with the new version.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Database_MoreInfo;
class Master_Database_Loader;
class Master_Mixpanel;

class Profile_Migration {
public:
    // What this start's migration leaves for others to do.
    struct Flags {
        bool bln_Migration_Occured = false;
        bool bln_Migration_From_102_14_series_Achievement = false;
        bool bln_Migration_From_102_20_series_Achievement = false;
    };

    explicit Profile_Migration(const engine::Component* store);

    // Also puts every content store back to its built-in copy.
    void Run(Info_Profile& profile, std::string_view running_version);
    [[nodiscard]] const Flags& Get_Flags() const { return _flags; }

private:
    void Try_Migration_Specifics(Info_Profile& profile, std::string_view running_version);
    void Try_Migration_From_102_5_series_MoreInfo(Info_Profile& profile) const;

    engine::Ref<Master_Database_Loader> Master_Database_Loader_;
    engine::Ref<Master_Mixpanel> Master_Mixpanel_;
    engine::Ref<Database_MoreInfo> Database_MoreInfo_;
    Flags _flags;
};

// Each makes the next fetch apply its remote values again, whatever their version.
void Forget_Remote_Version(Info_Profile& profile);
void Forget_AB_Remote_Versions(Info_Profile& profile);

} // namespace settee
