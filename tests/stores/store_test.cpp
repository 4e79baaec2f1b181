// The pattern that all content stores share: loading, overrides, reloads, and the loader over them.
#include "stores/content_fixture.h"

#include "app/package.h"
#include "platform/json.h"
#include "records/info_profile.h"
#include "stores/database_deviceexception.h"
#include "stores/database_loc.h"
#include "stores/database_threshold.h"
#include "stores/master_json.h"

namespace settee {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string file = "File_Threshold.txt";

class Content_Store : public Content_Fixture {
protected:
    // Id 1 appears twice so that tests can tell whether an override drops one record of an id or
    // both.
    Database_Threshold& Load_Thresholds() { return Load<Database_Threshold>({{1}, {2}, {1, "twin"}}); }

    Master_Database_Loader& loader = phone.Get<Master_Database_Loader>();
};

TEST_F(Content_Store, A_Saved_Copy_Wins_Whole_Even_An_Empty_One) {
    // Id 9 is not built in, so a result of 9 alone shows that the two lists are not merged.
    phone.files.contents[file] = Json<Info_Threshold>({{9}});
    EXPECT_THAT(Ids(Load_Thresholds().Get_List_Info()), ElementsAre(9));
    phone.files.contents[file] = R"({"databaseInfoThreshold":[]})";
    EXPECT_THAT(Load_Thresholds().Get_List_Info(), IsEmpty());
    EXPECT_THAT(phone.log.lines, IsEmpty());

    // A copy that names no list holds none, as a remote setting that empties a list leaves it.
    for (const std::string empty : {"{}", R"({"databaseInfoThreshold":null,"databaseInfoCard":[{"int_ID":9}]})"}) {
        phone.log.lines.clear();
        phone.files.contents[file] = empty;
        EXPECT_THAT(Load_Thresholds().Get_List_Info(), IsEmpty()) << empty;
        EXPECT_EQ(phone.files.contents[file], empty);
        EXPECT_THAT(phone.log.lines, ElementsAre(HasSubstr(file + " names no list"))) << empty;
    }
    EXPECT_THAT(phone.files.write_counts, IsEmpty());
}

TEST_F(Content_Store, A_Saved_Copy_That_Is_Broken_Or_Unreadable_Gives_Way_To_The_Built_In_One) {
    // The text breaks off inside its second record. Id 9 was complete before the break and must
    // still not be kept.
    phone.files.contents[file] = R"({"databaseInfoThreshold":[{"int_ID":9},{"int_)";
    EXPECT_THAT(Ids(Load_Thresholds().Get_List_Info()), ElementsAre(1, 2, 1));

    // If this were read it would give an empty list, so getting 1, 2, 1 shows that the failed read
    // led to the built-in copy.
    phone.files.contents[file] = "{}";
    phone.files.reads_fail = true;
    EXPECT_THAT(Ids(Load_Thresholds().Get_List_Info()), ElementsAre(1, 2, 1));

    EXPECT_THAT(phone.log.lines, ElementsAre(HasSubstr(file), HasSubstr(file)));
    EXPECT_THAT(phone.files.write_counts, IsEmpty());
}

TEST_F(Content_Store, An_Override_Replaces_The_First_Of_Its_Id_At_The_End_And_Saves_Once) {
    auto& store = Load_Thresholds();
    // Taken before the override and compared after it, so the store must update this same list and
    // not swap in another.
    const auto& live = store.Get_List_Info();

    // From 1, 2, twin: the first 5 is appended, "remote" removes the plain 1 and goes last, then
    // "second" removes "first". That leaves 2, twin, remote, second.
    EXPECT_TRUE(store.Try_File_Override_Json(Json<Info_Threshold>({{5, "first"}, {1, "remote"}, {5, "second"}})));

    const std::string expected = Json<Info_Threshold>({{2}, {1, "twin"}, {1, "remote"}, {5, "second"}});
    EXPECT_EQ(To_Json(live), expected);
    EXPECT_EQ(phone.files.contents[file], expected);
    EXPECT_EQ(phone.files.write_counts[file], 1);
}

TEST_F(Content_Store, An_Empty_Or_Broken_Override_Changes_Nothing) {
    auto& store = Load_Thresholds();

    EXPECT_TRUE(store.Try_File_Override_Json("{}"));
    // The second id is a string, so the override is refused whole and the valid id 9 is not added
    // either.
    EXPECT_FALSE(store.Try_File_Override_Json(R"({"databaseInfoThreshold":[{"int_ID":9},{"int_ID":"2"}]})"));

    EXPECT_THAT(Ids(store.Get_List_Info()), ElementsAre(1, 2, 1));
    EXPECT_THAT(phone.files.write_counts, IsEmpty());
    EXPECT_THAT(phone.log.lines, ElementsAre(HasSubstr("int_ID")));
}

TEST_F(Content_Store, A_Failed_Save_Is_Logged_And_Goes_Out_With_The_Next) {
    auto& store = Load<Database_Threshold>({});
    phone.files.writes_fail = true;
    store.Try_File_Override_Json(Json<Info_Threshold>({{1}}));
    EXPECT_THAT(phone.log.lines, ElementsAre(HasSubstr("Could not save " + file)));

    phone.files.writes_fail = false;
    store.Try_File_Override_Json(Json<Info_Threshold>({{2}}));
    // A save writes the whole list in memory, so record 1, kept there after its failed save,
    // reaches the file along with record 2.
    EXPECT_EQ(phone.files.contents[file], Json<Info_Threshold>({{1}, {2}}));
}

TEST_F(Content_Store, Raw_Text_Is_The_Saved_Copy_Else_The_Built_In_One_Else_Nothing) {
    const auto& json = phone.Get<Master_JSON>();
    // Neither text is JSON, which shows that a raw read does not parse.
    phone.package.replaced["Files/" + file] = "built in";
    phone.files.contents[file] = "saved";

    EXPECT_EQ(json.Try_Get_Raw_Text_Read(file), "saved");
    phone.files.reads_fail = true;
    EXPECT_EQ(json.Try_Get_Raw_Text_Read(file), "built in");
    EXPECT_EQ(json.Try_Get_Raw_Text_Read("File_Nothing.txt"), "");
}

TEST_F(Content_Store, A_Forced_Reload_Drops_Overrides_And_Spares_The_AB_Tests_Unless_Asked) {
    auto& store = Load_Thresholds();
    // Held across the reload, which rebuilds the list; the record must stay readable for whoever
    // still has it.
    const auto held = store.Get_Info_ViaID(2);
    store.Try_File_Override_Json(Json<Info_Threshold>({{5}}));
    loader.Find_Store("AB")->Try_File_Override_Json(R"({"databaseInfoAB":[{"int_ID":1,"str_Name":"Remote"}]})");

    loader.Force_Reload_File_IncludingAB(false);
    EXPECT_THAT(Ids(store.Get_List_Info()), ElementsAre(1, 2, 1));
    // The saved copy must go back to the built-in text too, or it would bring the override back at
    // the next load.
    EXPECT_EQ(phone.files.contents[file], phone.package.replaced["Files/" + file]);
    EXPECT_EQ(held->int_ID, 2);
    EXPECT_THAT(phone.files.contents["File_AB.txt"], HasSubstr("Remote"));

    loader.Force_Reload_File_IncludingAB(true);
    EXPECT_THAT(phone.files.contents["File_AB.txt"], testing::Not(HasSubstr("Remote")));
}

TEST_F(Content_Store, Texts_Are_Overridden_By_Id_And_The_First_Record_Of_A_Key_Wins) {
    auto& french = Load<Database_Loc_French>({{1, "Yes", "Oui"}, {2, "No", "Non"}, {3, "No", "Jamais"}});
    const auto before = french.Get_Dictionary();

    // Id 1 gives way to the new record, so "Yes" becomes "Si". Id 9 comes after id 2, so "No"
    // stays "Non".
    loader.Find_Store("Loc_French")->Try_File_Override_Json(Json<Info_Loc>({{1, "Yes", "Si"}, {9, "No", "Nenni"}}));

    EXPECT_EQ(french.Get_Value("Yes"), "Si");
    EXPECT_EQ(french.Get_Value("No"), "Non");
    EXPECT_EQ(french.Get_Value("Maybe"), "Maybe");
    // A dictionary handed out earlier keeps its old texts, so an override must build a new one.
    EXPECT_EQ(before->at("Yes"), "Oui");

    french.Force_ReLoad_File();
    EXPECT_EQ(french.Get_Value("Yes"), "Oui");
}

TEST_F(Content_Store, The_Developer_Devices_Are_Replaced_Whole_And_Never_Saved) {
    auto& devices = phone.Get<Database_DeviceException>();
    phone.device.id = "abc";

    devices.Try_File_Override_Json(Json<Info_DeviceException>({{1, "abc"}}));
    devices.Try_File_Override_Json("{}");
    devices.Force_ReLoad_File();
    EXPECT_TRUE(devices.Get_Is_DeviceId_Exception());

    // A merge by id would keep record 1 and its "abc". The new id differs from the device's by
    // case alone, so the match must respect case.
    devices.Try_File_Override_Json(Json<Info_DeviceException>({{2, "ABC"}}));
    EXPECT_FALSE(devices.Get_Is_DeviceId_Exception());
    EXPECT_THAT(phone.files.write_counts, IsEmpty());
}

// The reader skips what it does not know, so a misspelt key in the content would go unnoticed.
void Expect_Nothing_Lost(const rapidjson::Value& shipped, const rapidjson::Value& read, const std::string& where) {
    if (shipped.IsObject()) {
        for (const auto& [key, value] : shipped.GetObject()) {
            const std::string inner = where + "/" + key.GetString();
            // Stops this call before read[key] is used on a missing key. The walk follows the
            // shipped keys, so extra keys in what was read are accepted.
            ASSERT_TRUE(read.HasMember(key)) << inner;
            Expect_Nothing_Lost(value, read[key], inner);
        }
    } else if (shipped.IsArray()) {
        ASSERT_EQ(shipped.Size(), read.Size()) << where;
        for (rapidjson::SizeType index = 0; index < shipped.Size(); ++index) {
            Expect_Nothing_Lost(shipped[index], read[index], where);
        }
    } else {
        EXPECT_TRUE(shipped == read) << where;
    }
}

TEST_F(Content_Store, Every_Shipped_File_Loads_With_No_Unknown_Key_And_Nothing_Is_Written) {
    loader.Enable_Content_Databases();
    EXPECT_THAT(phone.files.write_counts, IsEmpty());

    List<Info_Profile> new_user;
    ASSERT_TRUE(phone.Get<Master_JSON>().JSON_Load("File_Profile.txt", List_Ref(new_user)));
    // Loading alone wrote nothing, so this reload is what puts the stores' lists into phone.files.
    // The AB tests are included to be compared as well.
    loader.Force_Reload_File_IncludingAB(true);
    auto written = phone.files.contents;
    written["File_Profile.txt"] = To_Json(new_user);

    int checked = 0;
    for (const auto& [path, content] : app::Packaged_Files()) {
        if (constexpr std::string_view folder = "Files/"; path.starts_with(folder)) {
            const std::string name(path.substr(folder.size()));
            ASSERT_TRUE(written.contains(name)) << "no store reads " << name;
            Expect_Nothing_Lost(platform::Parse_Json(content), platform::Parse_Json(written[name]), name);
            ++checked;
        }
    }
    // Guards against a loop that checks too little; adding or removing a shipped file means
    // changing this number.
    EXPECT_EQ(checked, 36);
    EXPECT_THAT(phone.log.lines, IsEmpty());
}

} // namespace
} // namespace settee
