// The cards of the pack being played, in order, and which of them is the current one.
#pragma once

#include "engine/holder.h"
#include "records/fwd.h"

namespace settee {

class Database_Template;
class Specific_Card;

class Card_Deck final : public engine::Holder {
public:
    Card_Deck(engine::Component* owner, std::string_view name) : Holder(owner, name), Database_Template_(owner) {}

    // Replaces the cards. An index beyond them, as after cards were disabled, becomes the last.
    void Build(const List<Info_Card>& cards, int index);
    // The cards follow in Update_Positions, so that the turn can pass before a card takes its names.
    void Step(int by) { _int_Index_Card_Current += by; }
    void Update_Positions() const;

    // It equals the count once the last card is passed.
    [[nodiscard]] int Get_Index() const { return _int_Index_Card_Current; }
    // Both are null once the last card is passed.
    [[nodiscard]] std::shared_ptr<Specific_Card> Get_Current() const;
    [[nodiscard]] Shared<Info_Card> Get_Current_Info() const;

private:
    [[nodiscard]] const char* Get_Position(int index) const;

    engine::Ref<Database_Template> Database_Template_;
    int _int_Index_Card_Current = 0;
};

} // namespace settee
