/*
 * Plays through the first packs of a new couple and notes which prompts appear on the way. After
 * each pack the screens on top are answered one by one until a single screen is left, and the
 * names of prompts are kept with the pack's number.
 */
#include "engage/engage_fixture.h"
#include "progress/achievement/master_achievement_earned.h"
#include "records/info_threshold.h"
#include "support/pack_play.h"

namespace settee {
namespace {

using Prompts_After_Play = Engage_Fixture;

TEST_F(Prompts_After_Play, A_new_couple_meets_the_rating_prompt_and_then_the_reminder_offer_once_each) {
    // Has to come before the first start, which reads the content.
    Use_Content<Info_Threshold>("Threshold", {{.int_ID = 1,
                                               .str_Name = "Threshold_RateUs_Condition_Pack_Duration",
                                               .bln_Is_Enabled = true,
                                               .flt_Value = 0.5f}});
    phone.Start();
    for (const char* command : {"Intro_Next", "Personalize_Skip", "Name_Next", "Gift_Next"}) {
        phone.Send(command);
    }

    Texts prompts;
    for (int pack = 101; pack <= 108; ++pack) {
        if (pack == 102) {
            phone.Set_Clock("2025-03-06 20:00:00");
            phone.Start();
        }
        fake::Finish_Pack(phone, pack);
        // The count starts again for each pack. Its limit of twenty stops the test with the
        // screen's name if a screen does not go away, where the loop would otherwise run forever.
        for (int screens = 0; phone.Screens().size() > 1; ++screens) {
            const auto top = phone.Top_Screen();
            ASSERT_LT(screens, 20) << top;
            if (top.ends_with("_Prompt")) {
                prompts.push_back(std::to_string(pack) + " " + top);
            }
            if (top == "Canvas_Achievement_Earned") {
                // Earned achievements are accepted on their card, not by a command to the screen.
                Click<Master_Achievement_Earned>("cards.items.0", "Accept");
                phone.Wait(0.5);
            } else {
                phone.Send(top == "Canvas_RateUs_Prompt"          ? "Later"
                           : top == "Canvas_Notifications_Prompt" ? "Notnow"
                           : top.starts_with("Canvas_Goal")       ? "Continue"
                                                                  : "Close");
            }
        }
    }
    // Exactly two entries over eight packs means once each. The pack is fixed for the rating but
    // left open for the reminder offer.
    EXPECT_THAT(prompts,
                testing::ElementsAre("102 Canvas_RateUs_Prompt", testing::EndsWith("Canvas_Notifications_Prompt")));
}

} // namespace
} // namespace settee
