// Analytics properties as JSON, for the service and for the client's own files.
// A float always has a point or an exponent and an int never has, so the kinds stay apart.
#pragma once

#include "platform/analytics.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace platform {

// Builds one JSON object on one line, member by member.
class Object_Writer {
public:
    Object_Writer() { _writer.StartObject(); }

    void Add(std::string_view key, std::string_view text);
    void Add(std::string_view key, std::int64_t number);
    // A float that is not finite becomes null.
    void Add(std::string_view key, const Analytics_Properties& properties);

    [[nodiscard]] std::string Finish();

private:
    void Write(std::string_view text);
    void Write(int number) { _writer.Int(number); }
    void Write(float number);
    void Write(bool flag) { _writer.Bool(flag); }
    template <class T> void Write(const std::vector<T>& list);

    rapidjson::StringBuffer _buffer;
    rapidjson::Writer<rapidjson::StringBuffer> _writer{_buffer};
};

// The members of an object, without those whose value is of none of the six kinds.
[[nodiscard]] Analytics_Properties Read_Properties(const rapidjson::Value& object);

} // namespace platform
