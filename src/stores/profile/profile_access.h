// What every side of the profile store works with: the profile in use, and the way to save it.
#pragma once

#include "records/fwd.h"

namespace settee {

class Profile_Access {
public:
    // Call it after changing a live list or record in place. It does nothing until the profile has loaded.
    virtual void Try_Save_File() = 0;

protected:
    Profile_Access() = default;
    virtual ~Profile_Access() = default;

    // Until the profile has loaded, this is an empty one with id 0.
    [[nodiscard]] virtual Info_Profile& Profile() const = 0;
};

} // namespace settee
