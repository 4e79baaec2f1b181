#include "stores/store.h"

#include "engine/text.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "records/json.h"
#include "stores/master_json.h"

#include <tuple>

namespace settee {

std::string Store::Get_FileName() const {
    return engine::Format("File_{0}.txt", {_kind});
}

void Store::Enable_Initiate() {
    const std::string file_name = Get_FileName();
    if (!Master_JSON_->Check_File_Exists_InPerma(file_name) ||
        !Master_JSON_->JSON_Load_FromPerma(file_name, Get_Stored()) || !Holds_Its_List(file_name)) {
        // If this fails as well, the app goes on with an empty list.
        std::ignore = Master_JSON_->JSON_Load(file_name, Get_Stored());
    }
    On_Records_Changed();
}

bool Store::Holds_Its_List(const std::string& file_name) {
    if (Get_Stored().Size() > 0) {
        return true;
    }
    // Every copy that is saved here names its list, even an empty one. One without it, such as "{}",
    // would leave the app with no content at all, so it is taken for damaged.
    const platform::Read_Result file = Get_Platform().files.Read(file_name);
    std::string_view text = file.text;
    if (constexpr std::string_view byte_order_mark = "\uFEFF"; text.starts_with(byte_order_mark)) {
        text.remove_prefix(byte_order_mark.size());
    }
    if (const auto saved = platform::Parse_Json(text); saved.IsObject()) {
        const auto list = saved.FindMember(Root_Key(Get_Stored().Get_Kind()).c_str());
        if (list != saved.MemberEnd() && !list->value.IsNull()) {
            return true;
        }
    }
    Get_Platform().log.Write(
        engine::Format("Could not load {0}: it holds no list of records, so the built-in copy serves", {file_name}));
    return false;
}

void Store::Save_File() {
    Master_JSON_->JSON_Save(Get_Stored(), Get_FileName());
}

void Store::Force_ReLoad_File() {
    if (Master_JSON_->JSON_Load(Get_FileName(), Get_Stored())) {
        Save_File();
    }
    On_Records_Changed();
}

bool Store::Parse_Override(std::string_view text, List_Ref incoming) const {
    const auto problem = Read_Json(text, incoming);
    if (problem) {
        Get_Platform().log.Write(engine::Format("Ignored the remote records of {0}: {1}", {_kind, *problem}));
    }
    return !problem;
}

} // namespace settee
