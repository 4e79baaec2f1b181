/*
 * Turns a record's fields into text with a single visitor that calls itself for nested records and
 * lists. The texts are taken in the constructor, but the lines are made only when the fold is
 * first opened. Until then _values runs parallel to _fields, one text at the same index for each
 * field.
 */
#include "devpanel/groups/specific_data_actual.h"

#include <algorithm>

namespace settee {
namespace {

// The text of a field's value. A nested record gives its values, each after a blank.
struct Helper_Get_FieldValue {
    std::string_view decimal_separator;

    std::string operator()(const int* value) const { return Plain(*value).text; }
    std::string operator()(const bool* value) const { return Plain(*value).text; }
    std::string operator()(const std::string* value) const { return *value; }
    std::string operator()(const float* value) const {
        return engine::Replace_All(engine::Number(*value), ".", decimal_separator);
    }
    // Only lists of records are spelled out.
    template <class Value> std::string operator()(const std::vector<Value>* /*values*/) const { return {}; }
    std::string operator()(Nested_Ref nested) const { return (*this)(nested.Get()); }

    // Null records are skipped, so they leave neither a "null" nor an empty block between the
    // others.
    std::string operator()(List_Ref list) const {
        std::vector<std::string> blocks;
        for (std::size_t i = 0; i < list.Size(); ++i) {
            if (const Record_Ref record = list[i]) {
                blocks.push_back((*this)(record));
            }
        }
        return engine::Join(blocks, " \n\n");
    }

    // Nested text fields "a" and "b" become " a b", with a leading blank. Passing *this to the
    // visit carries the decimal separator down to every level.
    std::string operator()(Record_Ref record) const {
        if (!record) {
            return "null";
        }
        std::string text;
        for (const Field& field : record.Get_Fields()) {
            text += ' ' + std::visit(*this, record.Get(field));
        }
        return text;
    }
};

// A record without an int_ID field gets an empty title.
std::string Title_Of(Record_Ref record) {
    const auto fields = record.Get_Fields();
    const auto id = std::ranges::find(fields, "int_ID", &Field::name);
    return id == fields.end() ? std::string() : "int_ID: " + std::visit(Helper_Get_FieldValue{}, record.Get(*id));
}

} // namespace

Specific_Data_Actual::Specific_Data_Actual(Record_Ref record, std::string_view decimal_separator)
    : Dev_Row(Title_Of(record)), _fields(record.Get_Fields()) {
    Make_Fold("Extend_All");
    _values.reserve(_fields.size());
    for (const Field& field : _fields) {
        _values.push_back(std::visit(Helper_Get_FieldValue{decimal_separator}, record.Get(field)));
    }
}

// Runs at each opening of the fold. Clearing _values makes later openings add nothing; otherwise
// the lines would appear again, with texts that were already moved out.
void Specific_Data_Actual::On_Extend() {
    for (std::size_t i = 0; i < _values.size(); ++i) {
        Add_Line(_fields[i].name, Plain(std::move(_values[i])));
    }
    _values.clear();
}

} // namespace settee
