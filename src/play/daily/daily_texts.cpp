/*
 * Fills the localized templates of a daily with the word for its kind and, for its text, the
 * partners' names, looking them up on each call so that a change of language or name shows at the
 * next rendering.
 */
#include "play/daily/daily_texts.h"

#include "engage/names/master_portfolio.h"
#include "frame/texts/master_loc.h"
#include "records/info_daily.h"

namespace settee {

std::string Get_Daily_Title(const Info_Daily& daily, const Master_Loc& texts) {
    return engine::Upper_First(texts.Format("Section_Daily_Name"_loc, {texts.Get_Value(daily.str_Type_Loc)}));
}

std::string Get_Daily_Text(const Info_Daily& daily, const Master_Loc& texts, const Master_Portfolio& partners) {
    std::string me = partners.Get_Portfolio_1();
    std::string babe = partners.Get_Portfolio_2();
    // The parity of the id settles who is addressed, so each place that shows the question agrees:
    // id 6 keeps the order and id 7 swaps it.
    if (daily.int_ID % 2 != 0) {
        std::swap(me, babe);
    }
    return engine::Fill(texts.Get_Value(daily.str_Main_Description_Loc),
                        {{"{p_me}", me}, {"{p_babe}", babe}, {"{0}", texts.Get_Value(daily.str_Type_Loc)}});
}

} // namespace settee
