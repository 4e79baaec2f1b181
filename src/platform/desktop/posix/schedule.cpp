/*
 * Picks reminders by time and carries a schedule to JSON text and back. To_Json and Parse_Schedule
 * share keys, types and the unit of time, so a change to one needs the same change in the other.
 * Parsing goes through a Reader that carries on past a bad member but remembers it, and one such
 * member refuses the whole text.
 */
#include "platform/desktop/posix/schedule.h"

#include "engine/text.h"
#include "platform/json.h"

#include <rapidjson/writer.h>

#include <algorithm>

namespace platform::desktop {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void Write_Text(Writer& writer, const char* key, const std::string& text) {
    writer.Key(key);
    const std::string valid = engine::Valid_Utf8(text);
    // The length is passed along, so a zero byte inside the text does not end it early.
    writer.String(valid.c_str(), static_cast<rapidjson::SizeType>(valid.size()));
}

void Write_Number(Writer& writer, const char* key, std::int64_t number) {
    writer.Key(key);
    writer.Int64(number);
}

// Reads members, and remembers whether any was missing or of another type.
struct Reader {
    // A missing or mistyped member yields a zero value and clears `is_whole`, which nothing sets
    // again. IsObject comes first because HasMember may be asked of an object only.
    template <class T> T Get(const rapidjson::Value& object, const char* key) {
        if (object.IsObject() && object.HasMember(key) && object[key].Is<T>()) {
            return object[key].Get<T>();
        }
        is_whole = false;
        return {};
    }
    std::string Text(const rapidjson::Value& object, const char* key) {
        // The Get serves as the type check: it gives null unless the member is a string.
        return Get<const char*>(object, key) ? Json_Text(object[key]) : "";
    }

    bool is_whole = true;
};

} // namespace

// Keeps one candidate for each kind and replaces it when a later one turns up. At 10:00, kind 1 at
// 9:00 and 9:30 and kind 2 at 9:10 give the ones of 9:30 and 9:10. A reminder set for exactly
// `now` is due, and of two with the same kind and time the first stays.
std::vector<Notification> Schedule::Get_Due(Local_Time now) const {
    std::vector<Notification> due;
    for (const Notification& reminder : reminders) {
        if (reminder.at > now) {
            continue;
        }
        const auto rival = std::ranges::find(due, reminder.kind, &Notification::kind);
        if (rival == due.end()) {
            due.push_back(reminder);
        } else if (rival->at < reminder.at) {
            *rival = reminder;
        }
    }
    return due;
}

std::optional<Local_Time> Schedule::Get_Next_After(Local_Time now) const {
    std::optional<Local_Time> next;
    for (const Notification& reminder : reminders) {
        // Strictly after `now`, so no reminder is both due and next. The list need not be sorted.
        if (reminder.at > now && (!next || reminder.at < *next)) {
            next = reminder.at;
        }
    }
    return next;
}

std::string To_Json(const Schedule& schedule) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("permitted");
    writer.Bool(schedule.permitted);
    Write_Text(writer, "settings_file", schedule.settings_file);
    Write_Number(writer, "withdrawals", schedule.withdrawals);
    writer.Key("reminders");
    writer.StartArray();
    for (const Notification& reminder : schedule.reminders) {
        writer.StartObject();
        Write_Number(writer, "id", reminder.id);
        Write_Number(writer, "kind", reminder.kind);
        Write_Text(writer, "title", reminder.title);
        Write_Text(writer, "body", reminder.body);
        Write_Number(writer, "at", reminder.at.time_since_epoch().count());
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

std::optional<Schedule> Parse_Schedule(std::string_view json) {
    const rapidjson::Document document = Parse_Json(json);
    Reader read;
    Schedule schedule{.permitted = read.Get<bool>(document, "permitted"),
                      .settings_file = read.Text(document, "settings_file"),
                      .withdrawals = read.Get<unsigned>(document, "withdrawals")};
    // A text that is no object has already failed the reads above, so HasMember is not reached for
    // it.
    if (!read.is_whole || !document.HasMember("reminders") || !document["reminders"].IsArray()) {
        return std::nullopt;
    }
    for (const rapidjson::Value& each : document["reminders"].GetArray()) {
        schedule.reminders.push_back({.id = read.Get<int>(each, "id"),
                                      .kind = read.Get<int>(each, "kind"),
                                      .title = read.Text(each, "title"),
                                      .body = read.Text(each, "body"),
                                      .at = Local_Time(Local_Time::duration(read.Get<std::int64_t>(each, "at")))});
    }
    return read.is_whole ? std::optional(std::move(schedule)) : std::nullopt;
}

} // namespace platform::desktop
