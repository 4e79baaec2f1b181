// The real app on a listed device with a frozen clock, and its developer panel.
#pragma once

#include "stores/profile/database_profile.h"
#include "support/dev_panel.h"

#include <gmock/gmock.h>

namespace settee {

class Panel_Fixture : public testing::Test {
protected:
    Panel_Fixture() {
        panel.List_Device();
        phone.clock.frozen = true;
        phone.Skip_Welcome();
        phone.Start();
    }

    void Open() const { panel.Master().Try_Open_Canvas(); }
    void Reopen() const {
        panel.Send("Close");
        Open();
    }

    [[nodiscard]] Database_Profile& Profile() const { return phone.Get<Database_Profile>(); }
    [[nodiscard]] int Profile_Writes() { return phone.files.write_counts[Database_Profile::Get_FileName()]; }

    fake::Phone phone;
    fake::Dev_Panel panel{phone};
};

} // namespace settee
