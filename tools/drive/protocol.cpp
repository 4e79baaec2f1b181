/*
 * Answers one line of JSON by running it against the driver. Answer parses the line into a
 * Request, whose getters check each field as it is read, and Carry_Out picks the work by the "do"
 * field. State and Outside return data; the other actions work on the driver or its clock and
 * return an empty object, to which Answer adds "ok". A std::runtime_error from any of these steps
 * becomes a reply with "ok" false and the message, so the next request can still be served.
 */
#include "drive/protocol.h"

#include "drive/driver.h"
#include "engine/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace drive {
namespace {

class Request {
public:
    explicit Request(QJsonObject fields) : _fields(std::move(fields)) {}

    [[nodiscard]] bool Has(const char* key) const { return _fields.contains(QLatin1String(key)); }
    [[nodiscard]] bool Flag(const char* key) const { return Field(key, QJsonValue::Bool, "true or false").toBool(); }
    [[nodiscard]] std::string Text(const char* key) const {
        return Field(key, QJsonValue::String, "a text").toString().toStdString();
    }
    // Both bounds are allowed values, and the error names them: "index" must be a number from 0 to
    // 1000000.
    [[nodiscard]] double Number(const char* key, int lowest, int highest) const {
        const std::string expected = "a number from " + std::to_string(lowest) + " to " + std::to_string(highest);
        const double number = Field(key, QJsonValue::Double, expected).toDouble();
        return number >= lowest && number <= highest ? number : throw Mismatch(key, expected);
    }
    // A fraction is accepted and cut off, so 2.7 counts as 2.
    [[nodiscard]] int Count(const char* key) const { return static_cast<int>(Number(key, 0, 1'000'000)); }
    [[nodiscard]] float Distance(const char* key) const { return static_cast<float>(Number(key, -10'000, 10'000)); }
    // May be left out, which picks the first match; an index of the wrong type still throws.
    [[nodiscard]] int Index() const { return Has("index") ? Count("index") : 0; }

private:
    static std::runtime_error Mismatch(const char* key, const std::string& expected) {
        return std::runtime_error(std::string("\"") + key + "\" must be " + expected);
    }
    // A missing key reads as Undefined, which is none of the types asked for, so absent and
    // mistyped fields give the same error. Nothing is converted: the text "5" does not pass as a
    // number.
    [[nodiscard]] QJsonValue Field(const char* key, QJsonValue::Type type, const std::string& expected) const {
        const QJsonValue value = _fields[QLatin1String(key)];
        return value.type() == type ? value : throw Mismatch(key, expected);
    }

    QJsonObject _fields;
};

QJsonValue To_Json(const std::string& text) {
    return QString::fromStdString(text);
}
QJsonValue To_Json(bool flag) {
    return flag;
}
QJsonValue To_Json(int whole) {
    return whole;
}
// Through its shortest text, so that 0.3f is reported as 0.3.
QJsonValue To_Json(float number) {
    return QString::fromStdString(engine::Number(number)).toDouble();
}
QJsonValue To_Json(const engine::Rect& rect) {
    return QJsonArray{rect.x, rect.y, rect.width, rect.height};
}
QJsonValue To_Json(const Target& target) {
    return QJsonObject{
        {"command", To_Json(target.command)}, {"text", To_Json(target.text)}, {"rect", To_Json(target.rect)}};
}
QJsonValue To_Json(const platform::Share& share) {
    return To_Json(share.text);
}
QJsonValue To_Json(const std::pair<const int, platform::Notification>& entry) {
    const auto& notification = entry.second;
    return QJsonObject{{"id", notification.id},
                       {"title", To_Json(notification.title)},
                       {"body", To_Json(notification.body)},
                       {"at", To_Json(fake::Format_Time(notification.at))}};
}
// Declared ahead of the list template, which finds only the overloads visible at its definition or
// those in the argument's own namespace. Event belongs to another namespace, so a list of events
// would not compile without this line.
QJsonValue To_Json(const fake::Analytics::Event& event);

// Texts and analytics properties are ranges too, but an overload that names the type wins over a
// template, so they do not turn into arrays of their elements.
template <std::ranges::range List> QJsonValue To_Json(const List& list) {
    QJsonArray array;
    for (const auto& entry : list) {
        array.append(To_Json(entry));
    }
    return array;
}

QJsonValue To_Json(const platform::Analytics_Properties& properties) {
    QJsonObject object;
    for (const auto& [key, value] : properties) {
        object[QString::fromStdString(key)] = std::visit([](const auto& held) { return To_Json(held); }, value);
    }
    return object;
}
QJsonValue To_Json(const fake::Analytics::Event& event) {
    return QJsonObject{
        {"name", To_Json(event.name)}, {"token", To_Json(event.token)}, {"properties", To_Json(event.properties)}};
}

QJsonObject State(Driver& driver) {
    const fake::Phone& phone = driver.Get_Phone();
    return {{"scene", To_Json(phone.world->Get_Scene_Name())},
            {"screens", To_Json(phone.Screens())},
            {"now", To_Json(fake::Format_Time(phone.clock.now))},
            {"texts", To_Json(driver.Texts())},
            {"targets", To_Json(driver.Targets())},
            {"inputs", To_Json(driver.Inputs())},
            {"problems", To_Json(driver.Problems())}};
}

QJsonObject Outside(const fake::Phone& phone) {
    return {
        {"events", To_Json(phone.analytics.events)},    {"user_properties", To_Json(phone.analytics.user_properties)},
        {"links", To_Json(phone.outside.links)},        {"shares", To_Json(phone.outside.shares)},
        {"clipboard", To_Json(phone.device.clipboard)}, {"notifications", To_Json(phone.notifications.scheduled)},
        {"reviews", phone.outside.reviews_launched},    {"log", To_Json(phone.log.lines)}};
}

void Set_Clock(fake::Clock& clock, const Request& request) {
    // Read before the time is set, so that a mistyped flag throws while the clock is still
    // untouched. Left out, it keeps the present state.
    const bool frozen = request.Has("frozen") ? request.Flag("frozen") : clock.frozen;
    // With neither field this asks for "now" and throws, so an empty clock request is an error;
    // "frozen" alone leaves the time as it is.
    if (request.Has("now") || !request.Has("frozen")) {
        clock.now = fake::Parse_Time(request.Text("now"));
    }
    clock.frozen = frozen;
}

QJsonObject Carry_Out(Driver& driver, const Request& request) {
    const std::string action = request.Text("do");
    if (action == "state") {
        return State(driver);
    }
    if (action == "outside") {
        return Outside(driver.Get_Phone());
    }
    // Each entry reads its fields only when called, so a request is checked for the fields of its
    // own action alone. The lambdas capture by reference, which holds because the map ends with
    // this call.
    const std::map<std::string_view, std::function<void()>> actions{
        {"wait", [&] { driver.Wait(request.Number("seconds", 0, 10'000'000)); }},
        {"clock", [&] { Set_Clock(driver.Get_Phone().clock, request); }},
        {"tap",
         [&] {
             driver.Tap(request.Text("command"), request.Has("text") ? request.Text("text") : "", request.Index());
         }},
        {"type", [&] { driver.Type(request.Text("text"), request.Index()); }},
        {"scale", [&] { driver.Scale(request.Number("value", 0, 1), request.Index()); }},
        {"choose", [&] { driver.Choose(request.Count("row"), request.Index()); }},
        {"scroll", [&] { driver.Scroll(request.Number("to", 0, 1)); }},
        {"drag",
         [&] {
             // The request cannot set a duration, so a drag takes the default 0.25 seconds.
             driver.Drag(request.Distance("x"), request.Distance("y"), request.Distance("dx"), request.Distance("dy"));
         }},
        {"touch", [&] { driver.Touch(request.Count("count")); }},
        {"focus", [&] { driver.Focus(request.Flag("has")); }},
        {"shot", [&] { driver.Shot(request.Text("path")); }},
        {"sheet", [&] { driver.Show_Sheet(request.Text("name"), request.Has("text") ? request.Text("text") : ""); }},
    };
    const auto found = actions.find(action);
    if (found == actions.end()) {
        throw std::runtime_error("unknown request \"" + action + "\"");
    }
    found->second();
    return {};
}

} // namespace

std::string Answer(Driver& driver, const std::string& request) {
    QJsonObject reply;
    try {
        const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(request));
        // Text that does not parse gives a null document, so broken JSON ends here just as an
        // array does.
        if (!document.isObject()) {
            throw std::runtime_error("a request is one JSON object on one line");
        }
        reply = Carry_Out(driver, Request(document.object()));
        reply["ok"] = true;
    } catch (const std::runtime_error& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // The compact form adds no line breaks, and one inside a text is escaped, which keeps the
    // reply on a single line.
    return QJsonDocument(reply).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace drive
