// The rows of the reminder kinds, as the prompt and the settings screen both list them.
#pragma once

#include "engine/holder.h"

namespace settee {

class Database_Notification;
class Database_Profile;
class Database_Template;
class Specific_Notification;

class Notification_Rows final : public engine::Component {
public:
    // A hidden kind shows no row, but listing it gives it its default choice.
    enum class Kinds { Visible, Hidden_Too };

    using Component::Component;

    // Builds the rows anew from the saved choices.
    void Generate(Kinds kinds);
    void Save();
    void Save_All_Off();
    void Revert();
    [[nodiscard]] bool Is_Any_On() const;

    engine::Event<> On_Toggle_Changed;

private:
    [[nodiscard]] std::vector<std::shared_ptr<Specific_Notification>> Get_Rows() const;

    engine::Ref<Database_Notification> Database_Notification_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Holder Transform_Holder_{this, "rows"};
};

} // namespace settee
