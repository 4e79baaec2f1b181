/*
 * Loads the id and the super properties from one JSON file when constructed, and keeps them in
 * memory from then on. The setters note a change only when a value really differs, and Save then
 * rewrites the whole object.
 */
#include "platform/analytics_client/saved_user.h"

#include "platform/analytics_client/property_json.h"
#include "platform/json.h"

namespace platform {

Saved_User::Saved_User(Files& files, Log& log) : _file("analytics_user.json", files, log) {
    const auto saved = Parse_Json(_file.Read());
    if (saved.HasParseError() || !saved.IsObject()) {
        // A missing file reads as empty text and fails to parse just as a broken one does, so its
        // existence tells a first run from damage.
        _was_damaged = _file.Is_There();
        return;
    }
    if (const auto id = saved.FindMember("distinct_id"); id != saved.MemberEnd() && id->value.IsString()) {
        _id = Json_Text(id->value);
    }
    if (const auto all = saved.FindMember("super_properties"); all != saved.MemberEnd() && all->value.IsObject()) {
        _super_properties = Read_Properties(all->value);
    } else {
        // An id that was read above is kept even so.
        _was_damaged = true;
    }
}

void Saved_User::Set_Id(std::string_view id) {
    if (_id != id) {
        _id = id;
        _file.Note_Change();
    }
}

void Saved_User::Register(std::string_view key, Analytics_Value value) {
    if (const auto found = _super_properties.find(key); found == _super_properties.end() || found->second != value) {
        _super_properties.insert_or_assign(std::string(key), std::move(value));
        _file.Note_Change();
    }
}

void Saved_User::Unregister(std::string_view key) {
    if (_super_properties.erase(std::string(key)) > 0) {
        _file.Note_Change();
    }
}

void Saved_User::Save() {
    _file.Write_If_Changed([this] {
        Object_Writer saved;
        saved.Add("distinct_id", _id);
        saved.Add("super_properties", _super_properties);
        return saved.Finish();
    });
}

} // namespace platform
