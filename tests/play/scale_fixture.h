// The app on its home screen, without a window, for the tests of check-ins and quizzes.
#pragma once

#include "frame/screens/canvas_generic_misc.h"
#include "frame/screens/master_canvas.h"
#include "stores/database_ab_setup.h"
#include "stores/profile/database_profile.h"
#include "support/fake_phone.h"

#include <gmock/gmock.h>

namespace settee {

class Scale_Fixture : public testing::Test {
protected:
    Scale_Fixture() {
        phone.Set_Clock("2025-03-03 19:00:00");
        phone.Skip_Welcome();
        phone.Start();
    }

    [[nodiscard]] Database_Profile& Profile() const { return phone.Get<Database_Profile>(); }
    [[nodiscard]] engine::Component& Screen() const {
        return *phone.Get<Master_Canvas>().Get_Canvas_ViaName(phone.Top_Screen())->Get_Controller();
    }

    // The values of one property over all events of that name, oldest first.
    template <class T> [[nodiscard]] std::vector<T> Recorded(std::string_view event, const std::string& key) const {
        std::vector<T> values;
        for (const auto& recorded : phone.analytics.Named(event)) {
            values.push_back(std::get<T>(recorded.properties.at(key)));
        }
        return values;
    }

    fake::Phone phone;
};

} // namespace settee
