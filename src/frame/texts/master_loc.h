// The text lookup: it picks the language at start-up, answers keys with texts, falling back to
// English, and switches the language. It never fills in placeholders.
#pragma once

#include "engine/component.h"
#include "engine/text.h"
#include "stores/database_loc.h"

namespace settee {

class Database_Language;
class Database_Profile;
class Master_Mixpanel;

class Master_Loc final : public engine::Component {
public:
    using Component::Component;

    // Acts once. Until then every lookup answers its key.
    void Enable_Initiate();
    [[nodiscard]] bool Get_Is_Initiated() const { return _bln_Is_Initiated; }

    // The key itself when English lacks it too.
    [[nodiscard]] std::string Get_Value(std::string_view key) const;
    // The text in the language of that English name, without the fallback.
    [[nodiscard]] std::string Get_Value(std::string_view key, std::string_view language) const;
    [[nodiscard]] bool Get_Exists_Value(std::string_view key) const;
    // The key's text with {0}, {1} ... filled in.
    [[nodiscard]] std::string Format(std::string_view key, std::initializer_list<std::string_view> arguments) const {
        return engine::Format(Get_Value(key), arguments);
    }

    [[nodiscard]] bool Get_Is_Language_Supported(std::string_view language) const;
    // Everything that listens has redrawn when this returns.
    void Try_Set_Language(std::string_view language);
    // The profile's language event, for whatever builds texts of its own.
    [[nodiscard]] engine::Event<std::string>& On_Language_Changed() const;

private:
    void On_Destroy() override;
    void Try_Language_Default();
    void Try_Update_Dictionary();
    [[nodiscard]] const Database_Loc* Get_Store(std::string_view language) const;

    static constexpr std::string_view str_readonly_Language_Default = "English";

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Language> Database_Language_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    std::string _str_Language_Active;
    // Taken at set-up and at each switch, so a late remote override changes no text mid-screen.
    std::shared_ptr<const Database_Loc::Dictionary> _dic_Active;
    bool _bln_Is_Initiated = false;
};

} // namespace settee
