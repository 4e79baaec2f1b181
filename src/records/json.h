// The text form of a list of records, in files and in remote values alike: {"databaseInfo<Kind>":[...]}.
#pragma once

#include "records/fields.h"

#include <optional>

namespace settee {

[[nodiscard]] inline std::string Root_Key(const Record_Kind& kind) {
    return std::string("databaseInfo").append(kind.name);
}

struct Json_Reading {
    // Why the text is not of this form, in words; nothing when it is.
    std::optional<std::string> problem;
    // Whether the text names the list, if only as []. A root without it, or with null for it, is read as
    // an empty list all the same.
    bool names_list = false;
};

// Replaces the list. Unknown keys are skipped, a missing or null value keeps its default, a null element
// is left out and a number out of range is limited. Anything else that does not fit the records, such
// as a text where a list belongs, is a problem: it is answered in words, and the list is left empty.
[[nodiscard]] Json_Reading Read_Json(std::string_view text, List_Ref list);

// Compact, with every key in the order of its declaration. What is written can always be read back:
// NaN becomes 0, infinity the largest float, and a byte that is not UTF-8 the replacement character.
[[nodiscard]] std::string Write_Json(List_Ref list);

// Nothing when the text is not of this form.
template <class Record> [[nodiscard]] std::optional<List<Record>> From_Json(std::string_view text) {
    List<Record> list;
    return Read_Json(text, List_Ref(list)).problem ? std::nullopt : std::optional(std::move(list));
}

template <class Record> [[nodiscard]] std::string To_Json(List<Record> list) {
    return Write_Json(List_Ref(list));
}

} // namespace settee
