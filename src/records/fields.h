// Records seen through their field tables, for code that serves every kind alike: the JSON reader and
// writer, and the developer panel's viewer. The references here own nothing.
//
//     for (const Field& field : record.Get_Fields()) {
//         std::visit(show, record.Get(field));
//     }
#pragma once

#include "records/fwd.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace settee {

class List_Ref;
class Nested_Ref;

using Field_Ref = std::variant<int*, float*, bool*, std::string*, std::vector<int>*, std::vector<float>*,
                               std::vector<std::string>*, Nested_Ref, List_Ref>;

struct Field {
    std::string_view name;
    Field_Ref (*locate)(void* record);
};

struct Record_Kind {
    // Without the "Info_": "Card", "AB_Setup".
    std::string_view name;
    std::span<const Field> fields;

    std::shared_ptr<void> (*make)();
    // These work on a Shared and on a List of this kind.
    void* (*get)(void* shared);
    void (*renew)(void* shared);
    std::size_t (*size)(void* list);
    void (*resize)(void* list, std::size_t size);
    void* (*element)(void* list, std::size_t index);
};

// A record of any kind, or none.
class Record_Ref {
public:
    template <class Record> explicit Record_Ref(Record& record) : Record_Ref(Record::Kind(), &record) {}
    Record_Ref(const Record_Kind& kind, void* record) : _kind(&kind), _record(record) {}

    explicit operator bool() const { return _record != nullptr; }
    [[nodiscard]] const Record_Kind& Get_Kind() const { return *_kind; }
    [[nodiscard]] std::span<const Field> Get_Fields() const { return _kind->fields; }
    [[nodiscard]] Field_Ref Get(const Field& field) const;

private:
    const Record_Kind* _kind;
    void* _record;
};

// A place that holds one record, or none.
class Nested_Ref {
public:
    template <class Record> explicit Nested_Ref(Shared<Record>& shared) : Nested_Ref(Record::Kind(), &shared) {}

    [[nodiscard]] Record_Ref Get() const { return {*_kind, _kind->get(_shared)}; }
    // Puts a default record there.
    [[nodiscard]] Record_Ref Renew() const {
        _kind->renew(_shared);
        return Get();
    }

private:
    friend class List_Ref;
    Nested_Ref(const Record_Kind& kind, void* shared) : _kind(&kind), _shared(shared) {}

    const Record_Kind* _kind;
    void* _shared;
};

// A list of records of any one kind.
class List_Ref {
public:
    template <class Record> explicit List_Ref(List<Record>& list) : _kind(&Record::Kind()), _list(&list) {}

    [[nodiscard]] const Record_Kind& Get_Kind() const { return *_kind; }
    [[nodiscard]] std::size_t Size() const { return _kind->size(_list); }
    [[nodiscard]] Record_Ref operator[](std::size_t index) const { return Place(index).Get(); }

    void Clear() const { _kind->resize(_list, 0); }
    // Adds a default record.
    [[nodiscard]] Record_Ref Append() const {
        const std::size_t index = Size();
        _kind->resize(_list, index + 1);
        return Place(index).Renew();
    }

private:
    [[nodiscard]] Nested_Ref Place(std::size_t index) const { return {*_kind, _kind->element(_list, index)}; }

    const Record_Kind* _kind;
    void* _list;
};

inline Field_Ref Record_Ref::Get(const Field& field) const {
    return field.locate(_record);
}

} // namespace settee
