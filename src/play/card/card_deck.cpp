/*
 * Makes one view per card of a pack and labels each as previous, current or next by comparing its
 * place with a single current index. Build sets the index and the labels together, while a later
 * step moves only the index, so Update_Positions has to follow before the views react. The index
 * may equal the count, which makes both lookups of the current card null.
 */
#include "play/card/card_deck.h"

#include "play/card/specific_card.h"
#include "records/info_card_usable.h"
#include "stores/database_template.h"

#include <algorithm>

namespace settee {

void Card_Deck::Build(const List<Info_Card>& cards, int index) {
    Clear();
    // The upper bound is applied first: an index of 7 with 5 cards becomes 4, and an empty list
    // gives -1, which the max lifts to 0.
    _int_Index_Card_Current = std::max(std::min(index, static_cast<int>(cards.size()) - 1), 0);
    const auto* blueprint = Database_Template_->Get_Template(Specific_Card::str_template_Card);
    for (const Shared<Info_Card>& card : cards) {
        // The count is read before the view is added, so it is the new card's own index.
        const char* position = Get_Position(Get_Count());
        if (const auto view = Instantiate<Specific_Card>(blueprint)) {
            view->Enable_Initiate(Make<Info_Card_Usable>({.bln_Is_Original = true,
                                                          .str_Position_Identifier = position,
                                                          .info_Card_Base = card,
                                                          .info_Daily_Base = nullptr}));
        }
    }
}

void Card_Deck::Update_Positions() const {
    for (int index = 0; const auto& card : Get_Items<Specific_Card>()) {
        card->Get_Info()->str_Position_Identifier_wEvent(Get_Position(index++));
    }
}

const char* Card_Deck::Get_Position(int index) const {
    if (index == _int_Index_Card_Current) {
        return Specific_Card::str_Current;
    }
    return index < _int_Index_Card_Current ? Specific_Card::str_Previous : Specific_Card::str_Next;
}

std::shared_ptr<Specific_Card> Card_Deck::Get_Current() const {
    // This covers an empty deck too, where index 0 equals a count of 0.
    if (_int_Index_Card_Current >= Get_Count()) {
        return nullptr;
    }
    return Get_Items<Specific_Card>()[static_cast<std::size_t>(_int_Index_Card_Current)];
}

Shared<Info_Card> Card_Deck::Get_Current_Info() const {
    const auto card = Get_Current();
    return card ? card->Get_Info()->info_Card_Base : nullptr;
}

} // namespace settee
