/*
 * Loads record lists from built-in or saved JSON files and writes lists back, logging failures.
 * Both loads clear the target list, then hand the text to Parse or report through Fail. Saving
 * keeps a set of the files whose last write failed; that set decides when On_Saving_Failed is
 * raised and whether Get_Save_Trouble has an answer.
 */
#include "stores/master_json.h"

#include "engine/text.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "records/json.h"

namespace settee {
namespace {

using Read_Status = platform::Read_Result::Status;

// Goes before built-in names only; saved copies are read and written under the bare file name.
constexpr std::string_view str_FolderPath = "Files/";

} // namespace

Load_Result Master_JSON::JSON_Load(std::string_view file_name, List_Ref list) const {
    // Cleared before the read, so a missing file cannot leave the previous records behind.
    list.Clear();
    const auto text = Read_Built_In(file_name);
    return text ? Parse(*text, file_name, list) : Fail(Load_Status::Missing, file_name, "there is no built-in copy");
}

Load_Result Master_JSON::JSON_Load_FromPerma(std::string_view file_name, List_Ref list) const {
    list.Clear();
    const platform::Read_Result file = Get_Platform().files.Read(file_name);
    if (file.status == Read_Status::Missing) {
        return Fail(Load_Status::Missing, file_name, "there is no saved copy");
    }
    if (file.status == Read_Status::Failed) {
        return Fail(Load_Status::Unreadable, file_name, file.text);
    }
    // Reported with the same status as text that does not parse, while a failed read stays apart
    // as Unreadable.
    if (file.status == Read_Status::Unusable) {
        return Fail(Load_Status::Malformed, file_name, file.text);
    }
    // The readable text is what gets parsed. A difference from the original is logged but does not
    // fail the load by itself.
    const std::string text = platform::Readable_Json(file.text);
    if (text != file.text) {
        Get_Platform().log.Write(
            engine::Format("{0} holds text that is not valid UTF-8, which reads as U+FFFD", {file_name}));
    }
    return Parse(text, file_name, list);
}

bool Master_JSON::JSON_Save(List_Ref list, std::string_view file_name) {
    const platform::Save_Failure failure = Get_Platform().files.Write(file_name, Write_Json(list));
    // One lookup serves both outcomes: it finds the name to erase on success and gives the
    // insertion hint on failure.
    const auto unsaved = _unsaved.find(file_name);
    if (!failure) {
        if (unsaved != _unsaved.end()) {
            _unsaved.erase(unsaved);
        }
        return true;
    }
    Get_Platform().log.Write(engine::Format("Could not save {0}: {1}", {file_name, failure->reason}));
    // This must be read before the name is added. If A fails and then B, only A raises the event;
    // it is raised again only after the set has emptied and another write fails.
    const bool was_saving = _unsaved.empty();
    _unsaved.emplace_hint(unsaved, file_name);
    _trouble = failure->trouble;
    if (was_saving) {
        On_Saving_Failed.Raise(failure->trouble);
    }
    return false;
}

std::optional<platform::Save_Trouble> Master_JSON::Get_Save_Trouble() const {
    // _trouble keeps its last value after saving recovers, so the set has to tell whether it still
    // applies.
    return _unsaved.empty() ? std::nullopt : std::optional(_trouble);
}

bool Master_JSON::Check_File_Exists_InPerma(std::string_view file_name) const {
    return Get_Platform().files.Exists(file_name);
}

std::string Master_JSON::Try_Get_Raw_Text_Read(std::string_view file_name) const {
    platform::Read_Result saved = Get_Platform().files.Read(file_name);
    // Any status other than Read falls back to the built-in copy, and an empty text results if
    // that is missing too. Saved text is returned as read, without the Readable_Json step.
    return saved.status == Read_Status::Read ? std::move(saved.text)
                                             : std::string(Read_Built_In(file_name).value_or(""));
}

std::optional<std::string_view> Master_JSON::Read_Built_In(std::string_view file_name) const {
    return Get_Platform().package.Read(std::string(str_FolderPath).append(file_name));
}

// The shared end of both loads: only a problem in reading the text fails, while text that names no
// list counts as a success.
Load_Result Master_JSON::Parse(std::string_view text, std::string_view file_name, List_Ref list) const {
    const Json_Reading reading = Read_Json(text, list);
    if (reading.problem) {
        return Fail(Load_Status::Malformed, file_name, *reading.problem);
    }
    // Allowed, and meant at times: a remote setting may empty a list.
    if (!reading.names_list) {
        Get_Platform().log.Write(engine::Format("{0} names no list, so it holds no records", {file_name}));
    }
    return {};
}

// The message that is logged is also returned, so the caller has the reason at hand.
Load_Result Master_JSON::Fail(Load_Status status, std::string_view file_name, std::string_view reason) const {
    Load_Result result{status, engine::Format("Could not load {0}: {1}", {file_name, reason})};
    Get_Platform().log.Write(result.problem);
    return result;
}

} // namespace settee
