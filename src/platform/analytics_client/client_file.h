// One of the analytics client's files. Changes are only noted, so that many of them cost one write.
// Trouble with the disk is logged and goes no further: the client carries on from memory.
#pragma once

#include "engine/text.h"
#include "platform/files.h"
#include "platform/log.h"

#include <utility>

namespace platform {

class Client_File {
public:
    Client_File(std::string_view name, Files& files, Log& log) : _name(name), _files(files), _log(log) {}

    // Empty when the file is missing or cannot be read. Bytes that are not UTF-8, which earlier
    // versions could write, are replaced, so that the rest of the file is not lost with them.
    [[nodiscard]] std::string Read() const {
        Read_Result result = _files.Read(_name);
        if (result.status == Read_Result::Status::Failed || result.status == Read_Result::Status::Unusable) {
            _log.Write("analytics: " + result.text);
            return {};
        }
        return engine::Valid_Utf8(result.text);
    }

    [[nodiscard]] bool Is_There() const { return _files.Exists(_name); }

    void Note_Change() { _changed = true; }

    // A write that failed is made up for by the next one, as each holds the whole content.
    template <class Make_Content> void Write_If_Changed(Make_Content make_content) {
        if (!std::exchange(_changed, false)) {
            return;
        }
        const Save_Failure failure = _files.Write(_name, make_content());
        if (failure && !_failing) {
            _log.Write("analytics: " + failure->reason);
        }
        _failing = failure.has_value();
    }

private:
    std::string _name;
    Files& _files;
    Log& _log;
    bool _changed = false;
    bool _failing = false;
};

} // namespace platform
