/*
 * Holds the dictionary of the active language and answers lookups from it. At set-up it chooses a
 * language, takes its dictionary and connects the engine's translator, so texts from both QML and
 * C++ end in Get_Value. A switch replaces the dictionary first and then writes the profile, whose
 * language event makes the listeners read again.
 */
#include "frame/texts/master_loc.h"

#include "analytics/master_mixpanel.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "stores/database_language.h"
#include "stores/profile/database_profile.h"

#include <array>

namespace settee {

void Master_Loc::Enable_Initiate() {
    if (_bln_Is_Initiated) {
        return;
    }
    Try_Language_Default();
    _bln_Is_Initiated = true;

    // The fixed texts of the screens name their keys in QML, and come here for the wording.
    engine::Translator& translator = Get_World().Get_Translator();
    // The lookup captures this object, so On_Destroy has to clear it.
    translator.lookup = [this](std::string_view key) { return Get_Value(key); };
    Listen(On_Language_Changed(), [&translator] { translator.On_Changed.Raise(); });
    // The language was chosen before the listener above existed. This raise makes texts that are
    // already bound look up their wording again.
    translator.On_Changed.Raise();
}

void Master_Loc::On_Destroy() {
    // Left in place, the lookup would call into a destroyed object.
    Get_World().Get_Translator().lookup = {};
}

void Master_Loc::Try_Language_Default() {
    _str_Language_Active = Database_Profile_->Get_Language();
    // A saved language that is still enabled is kept. Otherwise the device's language is taken if
    // it is enabled, and English if not: a saved "Polish" that is now disabled gives "German" on a
    // German device. The result is stored, so the next launch finds it.
    if (!Get_Is_Language_Supported(_str_Language_Active)) {
        const std::string system = Get_Platform().device.Get_System_Language();
        _str_Language_Active = Get_Is_Language_Supported(system) ? system : str_readonly_Language_Default;
        Database_Profile_->Set_Language(_str_Language_Active);
    }
    Try_Update_Dictionary();
}

void Master_Loc::Try_Update_Dictionary() {
    const Database_Loc* store = Get_Store(_str_Language_Active);
    // A language without a store reads the whole English dictionary.
    _dic_Active = (store ? store : Get_Store(str_readonly_Language_Default))->Get_Dictionary();
}

const Database_Loc* Master_Loc::Get_Store(std::string_view language) const {
    // The names must match str_Name_English in the language list. A language enabled there but
    // absent here can still be chosen, and then shows English texts.
    const std::array<std::pair<std::string_view, const std::type_info&>, 7> stores{{
        {"English", typeid(Database_Loc_English)},
        {"French", typeid(Database_Loc_French)},
        {"German", typeid(Database_Loc_German)},
        {"Italian", typeid(Database_Loc_Italian)},
        {"Polish", typeid(Database_Loc_Polish)},
        {"Portuguese", typeid(Database_Loc_Portuguese)},
        {"Spanish", typeid(Database_Loc_Spanish)},
    }};
    for (const auto& [name, type] : stores) {
        if (name == language) {
            return static_cast<const Database_Loc*>(Get_World().Find(type));
        }
    }
    return nullptr;
}

std::string Master_Loc::Get_Value(std::string_view key) const {
    if (!_dic_Active) {
        return std::string(key);
    }
    const auto found = _dic_Active->find(key);
    // The fallback works key by key, so one missing French text shows in English among French
    // ones.
    return found != _dic_Active->end() ? found->second : Get_Value(key, str_readonly_Language_Default);
}

std::string Master_Loc::Get_Value(std::string_view key, std::string_view language) const {
    const Database_Loc* store = Get_Store(language);
    return store ? store->Get_Value(key) : std::string(key);
}

bool Master_Loc::Get_Exists_Value(std::string_view key) const {
    // The English fallback does not count: with French active, a key that only English has answers
    // false.
    return _dic_Active && _dic_Active->contains(key);
}

bool Master_Loc::Get_Is_Language_Supported(std::string_view language) const {
    return std::ranges::any_of(Database_Language_->Get_List_Info(), [language](const auto& info) {
        return info->bln_Is_Enabled && info->str_Name_English == language;
    });
}

void Master_Loc::Try_Set_Language(std::string_view language) {
    const bool changed = language != _str_Language_Active;
    // Saving the active language again passes this test and is recorded with Changed false. A
    // different language that is not supported is dropped without a record.
    if (changed && !Get_Is_Language_Supported(language)) {
        return;
    }
    // Recorded before the switch, while _str_Language_Active still holds the old language for
    // Language_From.
    Master_Mixpanel_->Record_Event_Language_Save(
        {.Changed = changed, .Language_From = _str_Language_Active, .Language_To = std::string(language)});
    if (changed) {
        _str_Language_Active = language;
        // Before the event, so that every handler reads the new language.
        Try_Update_Dictionary();
        Database_Profile_->Set_Language(_str_Language_Active);
    }
}

engine::Event<std::string>& Master_Loc::On_Language_Changed() const {
    return Database_Profile_->Get_Info()->On_str_Language_Pref_ValueChange();
}

} // namespace settee
