// The screen that lists all activities of a topic or of a type. Its items stay until it next opens.
#pragma once

#include "analytics/events/home_events.h"
#include "engine/holder.h"
#include "engine/inputs.h"
#include "frame/texts/specific_loc.h"
#include "records/fwd.h"

namespace settee {

class Database_GameSprite;
class Master_Activity;
class Master_Canvas;
class Master_Mixpanel;
class Specific_Section;

class Master_Explore_Detail final : public engine::Component {
public:
    using Component::Component;

    // Does nothing for a disabled section or an empty list. A browse tile also gives its record.
    void Try_Open_Explore_Detail(const std::shared_ptr<Specific_Section>& section,
                                 const List<Info_Activity>& activities, const Shared<Info_Browse>& browse = nullptr);
    // Records no event; "Close" does.
    void Try_Close_Canvas();
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Update_Header(const Info_Section& section, const Shared<Info_Browse>& browse);

    static constexpr std::string_view str_Canvas_Name = "Canvas_Explore_Detail";

    engine::Ref<Database_GameSprite> Database_GameSprite_{this};
    engine::Ref<Master_Activity> Master_Activity_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};

    Specific_Loc _tmp_Section_Name{this, "name"};
    engine::Image Image_Section_{this, "picture"};
    engine::Holder Transform_Activity_Holder_{this, "activities"};
    engine::Scroll_View ScrollRect_Holder_{this, "scroll"};
    analytics::Explore_Detail _shown;
};

} // namespace settee
