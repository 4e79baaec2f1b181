// The content stores on a fake phone, with nothing else started.
#pragma once

#include "app/scenes.h"
#include "records/json.h"
#include "stores/master_database_loader.h"
#include "support/fake_phone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace settee {

class Content_Fixture : public testing::Test {
protected:
    Content_Fixture() {
        phone.New_World().Define_Scene("Stores", app::Add_Persistent_Components);
        phone.world->Launch("Stores");
    }

    // Loads a store from a built-in copy that holds these records.
    template <class Named, class Record = typename Named::Info> Named& Load(std::vector<Record> records) {
        auto& store = phone.Get<Named>();
        phone.package.replaced["Files/" + store.Get_FileName()] = Json(records);
        store.Enable_Initiate();
        return store;
    }

    template <class Record> static std::string Json(const std::vector<Record>& records) {
        List<Record> list;
        for (const Record& record : records) {
            list.push_back(Make(record));
        }
        return To_Json(list);
    }

    // -1 for no record.
    template <class Record> static int Id(const Shared<Record>& record) { return record ? record->int_ID : -1; }

    template <class Record> static std::vector<int> Ids(const List<Record>& list) {
        std::vector<int> ids;
        std::ranges::transform(list, std::back_inserter(ids), Id<Record>);
        return ids;
    }

    fake::Phone phone;
};

} // namespace settee
