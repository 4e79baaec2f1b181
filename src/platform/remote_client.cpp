/*
 * Builds the address of an environment's document, fetches it and accepts only a JSON object with
 * a 2xx status. Other answers are logged and passed on as an empty Default response, so done is
 * called either way. Fetch does not check Is_Reachable itself.
 */
#include "platform/remote_client.h"

#include "platform/http.h"
#include "platform/json.h"
#include "platform/log.h"

namespace platform {
namespace {

// Empty for an answer that holds a document.
std::string Find_Problem(const Http_Response& response) {
    if (!response.Is_Success()) {
        return response.Describe();
    }
    const auto document = Parse_Json(response.body);
    return document.HasParseError() || !document.IsObject() ? "the answer is not a JSON object" : "";
}

} // namespace

Remote_Client::Remote_Client(std::string url, Http& http, Route_Check has_route, Log& log)
    : _url(std::move(url)), _http(http), _has_route(std::move(has_route)), _log(log) {}

bool Remote_Client::Is_Reachable() const {
    return !_url.empty() && _has_route(_url);
}

void Remote_Client::Fetch(std::string_view environment_id, std::string_view /*user_id*/,
                          std::function<void(const Remote_Response&)> done) {
    // A base ending in "/cfg" or "/cfg/" with the id "live" gives "/cfg/live.json" in both cases.
    const std::string address = _url + (_url.ends_with('/') ? "" : "/") + std::string(environment_id) + ".json";
    // The log is captured instead of this, so an answer may come after the client is gone, but not
    // after the log is.
    _http.Get(address, [&log = _log, done = std::move(done)](const Http_Response& response) {
        if (const std::string problem = Find_Problem(response); problem.empty()) {
            done({.origin = Remote_Response::Origin::Remote, .document = response.body});
        } else {
            log.Write("The remote configuration was not fetched: " + problem);
            done({});
        }
    });
}

} // namespace platform
