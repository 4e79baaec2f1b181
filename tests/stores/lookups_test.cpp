// What the named stores add to the pattern. They differ in small ways, on purpose: in how names are
// compared, in whether id 0 and disabled records count, and in whether a list is sorted.
#include "stores/content_fixture.h"

#include "stores/database_ab.h"
#include "stores/database_ab_setup.h"
#include "stores/database_achievement.h"
#include "stores/database_activity.h"
#include "stores/database_browse.h"
#include "stores/database_card.h"
#include "stores/database_daily.h"
#include "stores/database_gamerule.h"
#include "stores/database_gamesprite.h"
#include "stores/database_goal.h"
#include "stores/database_label.h"
#include "stores/database_moreinfo.h"
#include "stores/database_moreinfo_options.h"
#include "stores/database_quiz_card.h"
#include "stores/database_quiz_feedback.h"
#include "stores/database_refresh_rate.h"
#include "stores/database_score_card.h"
#include "stores/database_score_feedback.h"
#include "stores/database_section.h"
#include "stores/database_section_p_sort.h"
#include "stores/database_section_view.h"
#include "stores/database_stat.h"
#include "stores/database_threshold.h"

namespace settee {
namespace {

using testing::ElementsAre;

// Feeds the same mixed records to different stores, so that their answers can be compared id by
// id. An id that is left out, or that stands in another place, shows which rule a store applies.
// Every load sets the store up again from its built-in copy, so a test may load the same store
// twice.
class Store_Lookup : public Content_Fixture {
protected:
    // Records 3, 0, 1, 2 and 4, in falling display order. 2 is disabled; 4 belongs to owner 8, the others to 7.
    template <class Named> Named& Load_Mixed(auto set_owner) {
        std::vector<typename Named::Info> records;
        // The priorities run 8, 7, 6, 5, 4 beside the ids 3, 0, 1, 2, 4. A list in store order
        // therefore starts with 3, while one sorted by rising priority is 4, 2, 1, 0, 3, so the
        // two cannot be mistaken for each other.
        for (int priority = 9; const int id : {3, 0, 1, 2, 4}) {
            auto& record = records.emplace_back();
            record.int_ID = id;
            record.bln_Is_Enabled = id != 2;
            // A record type without a display priority still compiles, because the assignment is
            // dropped for it.
            if constexpr (requires { record.int_Display_Priority; }) {
                record.int_Display_Priority = --priority;
            }
            // The owner is set last because a setter may read the id: the questionnaire test
            // derives each page from it.
            set_owner(record, id == 4 ? 8 : 7);
        }
        return Load<Named>(records);
    }
    // A pointer to an int field fits the general overload too, but this one is more specialised
    // and wins. The lambda it passes on is no member pointer, so that call reaches the general
    // overload and does not come back here.
    template <class Named, class Record> Named& Load_Mixed(int Record::*owner) {
        return Load_Mixed<Named>([owner](Record& record, int id) { record.*owner = id; });
    }
    template <class Named> Named& Load_Mixed() {
        return Load_Mixed<Named>([](auto&, int) {});
    }

    // What "Name" finds among " name " (1) and two of "Name", the first of them disabled (2, 3).
    template <class Named, class Record> int Found_By_Name(std::string Record::*name) {
        // The result tells the rule. 1 means that spaces and case are ignored, 2 that the name
        // must match exactly and a disabled record still counts, 3 that disabled records are
        // passed over, and -1 that nothing was found.
        std::vector<Record> records{{.int_ID = 1}, {.int_ID = 2}, {.int_ID = 3, .bln_Is_Enabled = true}};
        records[0].*name = " name ";
        records[1].*name = records[2].*name = "Name";
        return Id(Load<Named>(records).Get_Info_ViaName("Name"));
    }
};

TEST_F(Store_Lookup, Some_Names_Are_Compared_Loosely_And_Some_Exactly) {
    EXPECT_EQ(Found_By_Name<Database_Threshold>(&Info_Threshold::str_Name), 1);
    EXPECT_EQ(Found_By_Name<Database_AB>(&Info_AB::str_Name), 1);
    EXPECT_EQ(Found_By_Name<Database_AB_Setup>(&Info_AB_Setup::str_Name), 1);
    EXPECT_EQ(Found_By_Name<Database_Activity>(&Info_Activity::str_Mixpanel_Name), 1);
    EXPECT_EQ(Found_By_Name<Database_Section>(&Info_Section::str_Mixpanel_Name), 1);
    // From here on " name " is no match for "Name". The answer is 2 and not 3, so being disabled
    // does not hide a record from these lookups.
    EXPECT_EQ(Found_By_Name<Database_GameRule>(&Info_GameRule::str_Name), 2);
    EXPECT_EQ(Found_By_Name<Database_Label>(&Info_Label::str_Name), 2);
    EXPECT_EQ(Found_By_Name<Database_Refresh_Rate>(&Info_Refresh_Rate::str_Name), 2);
}

TEST_F(Store_Lookup, Filtered_Lists_Differ_In_Order_And_In_Whether_Id_Zero_Counts) {
    // Disabled card 2 drops out of the priority order 4, 2, 1, 0, 3, which leaves 4, 1, 0, 3.
    // Asking for owner 7 then drops 4 as well. Id 0 counts here.
    auto& cards = Load_Mixed<Database_Card>(&Info_Card::int_Activity_ID);
    EXPECT_THAT(Ids(cards.Get_List_Info_IsEnabled()), ElementsAre(4, 1, 0, 3));
    EXPECT_THAT(Ids(cards.Get_List_Info_IsEnabled_ViaActivityID(7)), ElementsAre(1, 0, 3));
    // The sorted answers were copies: the store's own list is still in the order of loading. Some
    // stores below behave differently.
    EXPECT_THAT(Ids(cards.Get_List_Info()), ElementsAre(3, 0, 1, 2, 4));

    auto& quiz_cards = Load_Mixed<Database_Quiz_Card>(&Info_Quiz_Card::int_Activity_ID_Quiz);
    EXPECT_THAT(Ids(quiz_cards.Get_List_Info_IsEnabled_ViaActivityID(7)), ElementsAre(1, 0, 3));
    auto& score_cards = Load_Mixed<Database_Score_Card>(&Info_Score_Card::int_Score_ID);
    EXPECT_THAT(Ids(score_cards.Get_List_Info_IsEnabled_ViaScoreID(7)), ElementsAre(1, 0, 3));
    auto& goals = Load_Mixed<Database_Goal>(&Info_Goal::int_Activity_ID);
    // Goals keep the order of the store: 3, 0, 1 is the loaded order without the disabled 2 and
    // the foreign 4.
    EXPECT_THAT(Ids(goals.Get_List_Info_IsEnabled_ViaActivityID(7)), ElementsAre(3, 0, 1));
    auto& tiles = Load_Mixed<Database_Browse>(&Info_Browse::int_Group_ID);
    // Tiles are sorted by priority like cards, but id 0 does not count, so 1, 0, 3 becomes 1, 3.
    EXPECT_THAT(Ids(tiles.Get_List_Info_IsEnabled_ViaGroupID(7)), ElementsAre(1, 3));
    // A daily lists several activities. The owner is put second, behind 5, so a lookup that looked
    // at the first entry alone would find nothing for 7.
    auto& dailies = Load_Mixed<Database_Daily>([](Info_Daily& daily, int id) { daily.lstint_Activity_ID = {5, id}; });
    EXPECT_THAT(Ids(dailies.Get_List_Info_IsEnabled_ViaActivityID(7)), ElementsAre(1, 3));

    EXPECT_THAT(Ids(Load_Mixed<Database_Achievement>().Get_List_Info_IsEnabled()), ElementsAre(4, 1, 0, 3));
    EXPECT_THAT(Ids(Load_Mixed<Database_Stat>().Get_List_Info_Active()), ElementsAre(4, 1, 3));
    EXPECT_THAT(Ids(Load_Mixed<Database_AB>().Get_List_Info_IsEnabled()), ElementsAre(3, 0, 1, 4));
    // This list runs by falling id and includes the disabled record 2, which the enabled list
    // above leaves out.
    EXPECT_THAT(Ids(Load_Mixed<Database_AB>().Get_List_Info_Sorted()), ElementsAre(4, 3, 2, 1, 0));
}

TEST_F(Store_Lookup, Activities_And_Sections_Come_In_The_Order_Of_The_Store) {
    auto& activities = Load_Mixed<Database_Activity>(
        [](Info_Activity& activity, int owner) { activity.str_Mixpanel_Type_Name = owner == 7 ? "Game" : "Quiz"; });
    EXPECT_THAT(Ids(activities.Get_Active_List_Info()), ElementsAre(3, 0, 1, 4));
    // The type name is compared without regard to spaces and case. Id 0 is also of type "Game" but
    // is left out, although the plain active list above has it.
    EXPECT_THAT(Ids(activities.Get_List_Info_Active_ViaTypeName(" GAME ")), ElementsAre(3, 1));
    // The ids asked for choose records but do not set their order: 3 comes before 4 as in the
    // store. The repeated 3 is answered once, and the disabled 2, the 0 and the unknown 99 are
    // dropped.
    EXPECT_THAT(Ids(activities.Get_List_Info_Active_ViaListID({4, 3, 3, 2, 0, 99})), ElementsAre(3, 4));

    auto& sections = Load_Mixed<Database_Section>(
        [](Info_Section& section, int owner) { section.str_Name_Canvas = owner == 7 ? "Tab" : "Tab "; });
    // Case is ignored here but spaces are not: section 4, stored as "Tab ", is no match for "tab".
    // The disabled 2 and id 0 both count.
    EXPECT_THAT(Ids(sections.Get_List_Info_ViaCanvasName("tab")), ElementsAre(3, 0, 1, 2));

    // Rule 0 is skipped for its id, 1 is not active and 2 belongs to section 8, so 3 is the first
    // that fits. Rule 4 would fit too but comes later.
    auto& rules = Load<Database_Section_View>({{0, 7, true}, {1, 7, false}, {2, 8, true}, {3, 7, true}, {4, 7, true}});
    EXPECT_EQ(Id(rules.Get_Info_Active_ViaSectionID(7)), 3);
}

TEST_F(Store_Lookup, A_Threshold_Or_Switch_Counts_Only_When_Its_First_Record_Is_Usable) {
    // "Off" appears twice on purpose. The disabled record 2 comes first and settles the lookup, so
    // the enabled record 3 behind it is not used and the caller's default is returned.
    auto& thresholds = Load<Database_Threshold>({{1, "On", true, 2.9f},
                                                 {0, "Zero", true, 1},
                                                 {2, "Off", false, 1},
                                                 {3, "Off", true, 1},
                                                 {4, "Huge", true, 1e30f}});
    auto& switches = Load<Database_AB_Setup>(
        {{1, "On", true, true, 0}, {0, "Zero", true, true}, {2, "Off", false, true}, {3, "False", true, false, 1}});

    EXPECT_EQ(thresholds.Get_Value("On", 5), 2.9f);
    // A count drops the fraction, so 2.9 gives 2 and is not rounded to 3.
    EXPECT_EQ(thresholds.Get_Count("On", 5), 2);
    // Converting a float beyond the range of int is undefined in C++, so 1e30 has to be held at
    // the largest int.
    EXPECT_EQ(thresholds.Get_Count("Huge", 5), std::numeric_limits<int>::max());
    EXPECT_TRUE(switches.Is_On("On"));
    // The value 0 is a real answer and must stay distinct from nullopt, which stands for a switch
    // that is not on.
    EXPECT_EQ(switches.Get_Value("On"), 0);
    // Every name fails for its own reason. "Zero" has id 0 and "Off" is disabled in its first
    // record. "False" is enabled as a switch but its next flag is false, so its value 1 is
    // withheld; no threshold has that name at all.
    for (const char* name : {"Zero", "Off", "False"}) {
        EXPECT_EQ(thresholds.Get_Value(name, 5), 5) << name;
        EXPECT_EQ(switches.Get_Value(name), std::nullopt) << name;
    }
}

TEST_F(Store_Lookup, Feedback_Is_Found_By_Category_Even_When_Disabled_But_Never_With_Id_Zero) {
    auto& quiz = Load<Database_Quiz_Feedback>({{0, 7, "", true, "Calm"},
                                               {1, 8, "", true, "Calm"},
                                               {2, 7, "", false, "Calm"},
                                               {3, 0, "", true, "Calm"},
                                               {4, 7}});
    // Record 0 fits in everything but its id, and 1 belongs to activity 8. Record 2 is found
    // although it is disabled.
    EXPECT_EQ(Id(quiz.Get_Info_ViaActivityIDAndCategory(7, " calm")), 2);
    // Record 3 does hold activity 0, yet asking for 0 finds nothing.
    EXPECT_FALSE(quiz.Get_Info_ViaActivityIDAndCategory(0, "Calm"));
    EXPECT_FALSE(quiz.Get_Info_ViaActivityIDAndCategory(7, ""));

    auto& score = Load<Database_Score_Feedback>(
        {{0, "", true, 7, "Positive"}, {1, "", true, 7, "Negative"}, {2, "", false, 7, "Positive"}});
    EXPECT_EQ(Id(score.Get_Info_ViaScoreCardIDandArea(7, "positive ")), 2);
    EXPECT_FALSE(score.Get_Info_ViaScoreCardIDandArea(8, "Positive"));
}

TEST_F(Store_Lookup, An_Answer_Finds_The_First_Enabled_Ordering_By_Priority_Whatever_The_Question) {
    const auto answer = [](int id, const char* question, std::vector<std::string> options) {
        return Make<Info_MoreInfo_Save>({question, id, std::move(options)});
    };
    // The first answer has no options, so a lookup must get past it before it can match "Learn" in
    // the second.
    const List<Info_MoreInfo_Save> learn{answer(0, "Other", {}), answer(0, "Other", {"Learn"})};
    auto& orderings = Load<Database_Section_P_Sort>({{1, true, 40, learn},
                                                     {2, true, 30, learn},
                                                     {3, false, 20, learn},
                                                     {4, true, 10, {answer(0, "Goal", {"Fun", "Learn"})}}});

    EXPECT_FALSE(orderings.Get_Info_ViaMoreInfo(nullptr));
    // Ordering 4 has this very question and option, but an answer with id 0 is turned away. So are
    // a null answer and one without options.
    EXPECT_FALSE(orderings.Get_Info_ViaMoreInfo(answer(0, "Goal", {"Learn"})));
    EXPECT_FALSE(orderings.Get_Info_ViaMoreInfo(answer(99, "Goal", {})));
    // The refused lookups returned before any sorting, so the list still has its loaded order.
    EXPECT_THAT(Ids(orderings.Get_List_Info()), ElementsAre(1, 2, 3, 4));

    // By rising priority the candidates are 4, 3, 2, 1. Ordering 4 is passed over because it names
    // "Fun" first while the answer names "learn" first, and 3 is disabled. Ordering 2 matches on
    // "Learn" although its question is "Other".
    EXPECT_EQ(Id(orderings.Get_Info_ViaMoreInfo(answer(99, "Goal", {" learn", "Fun"}))), 2);
    // Unlike the card lists, this lookup sorted the store's own list, and the new order stays.
    EXPECT_THAT(Ids(orderings.Get_List_Info()), ElementsAre(4, 3, 2, 1));
}

TEST_F(Store_Lookup, Listing_The_Questionnaire_Reorders_It_For_Later_Lookups) {
    auto& questions = Load_Mixed<Database_MoreInfo>([](Info_MoreInfo& question, int /*owner*/) {
        question.str_Question_Name = "Goal";
        question.int_Page = question.int_ID == 4 ? 0 : question.int_ID;
    });
    // Pages 1 and 3 are counted. Page 0 is not, nor is page 2, whose question is disabled.
    EXPECT_EQ(questions.Get_Count_Pages(), 2);
    EXPECT_THAT(Ids(questions.Get_List_Info_Active_SortViaPages()), ElementsAre(4, 1, 3));
    // The lookup just after the listing still answers 3, the first in the loaded order. After
    // Get_Records the same call answers 4, which has the lowest page, so the order of these lines
    // matters.
    EXPECT_EQ(Id(questions.Get_Info_ViaQuestion_Name(" goal")), 3);
    EXPECT_EQ(questions.Get_Records().Size(), 5);
    EXPECT_EQ(Id(questions.Get_Info_ViaQuestion_Name(" goal")), 4);

    auto& options = Load<Database_MoreInfo_Options>(
        {{0, true, "Goal", 3, "Fun"}, {1, true, "Kids", 2, "Fun"}, {2, false, "Goal", 1, "Fun"}});
    // Options are sorted by their fourth field, 1 before 3, and both the disabled 2 and id 0
    // count. The whole list is reordered by this, which is why the last check reads 2, 1, 0.
    EXPECT_THAT(Ids(options.Get_List_Info_ViaQuestion("goal ")), ElementsAre(2, 0));
    EXPECT_EQ(Id(options.Get_Info_ViaQuestionAndOption("goal", " FUN")), 2);
    EXPECT_THAT(Ids(options.Get_List_Info()), ElementsAre(2, 1, 0));
}

TEST_F(Store_Lookup, A_Picture_Is_A_Packaged_Image_Or_The_Fallback) {
    auto& sprites = Load<Database_GameSprite>({
        {1, "Sofa", "scenes/", "missing"},
        {2, "sofa", "scenes/", "sofa"},
        {3, "Url", "https://example.org/", "sofa"},
        {4, "Absolute", "/scenes/", "sofa"},
        {5, "Upwards", "../images/scenes/", "sofa"},
        {-1, "Fallback", "scenes/", "fallback"},
    });
    // Both 1 and 2 match when case is ignored. The image of 1 is not in the package, so the
    // picture of 2 is used.
    EXPECT_EQ(sprites.Get_Sprite_ViaName("SOFA"), "scenes/sofa");
    EXPECT_EQ(sprites.Get_Path_ViaSpriteID(2), "scenes/sofa");
    // A lookup by id does not turn to another record of the same name: without an image of its
    // own, record 1 gets the fallback.
    EXPECT_EQ(sprites.Get_Path_ViaSpriteID(1), "scenes/fallback");
    // "Sofa " fails because spaces count in these names. The last three name an existing file, but
    // their folders are a web address, an absolute path and a path that climbs upwards, and none
    // of these is accepted.
    for (const char* name : {"Sofa ", "", "Url", "Absolute", "Upwards"}) {
        EXPECT_EQ(sprites.Get_Sprite_ViaName(name), "scenes/fallback") << name;
    }

    EXPECT_EQ(Load<Database_GameSprite>({{-1, "Fallback", "scenes/", "missing"}}).Get_Sprite_ViaName("Sofa"), "");
}

} // namespace
} // namespace settee
