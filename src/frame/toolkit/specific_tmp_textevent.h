// A short text with links, written as `<link="Terms">our terms</link>`, that follows the language. Nothing
// else in it is markup. A tap on a link raises the event. Drawn by `LinkText { element: view.legal }`.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Loc;

class Specific_TMP_TextEvent final : public engine::Component {
public:
    Specific_TMP_TextEvent(engine::World& world, std::string_view key) : Component(world), _str_Loc_Key(key) {}

    // The command is a link's id. A hidden text raises nothing.
    void Try_Canvas_Click(std::string_view command) override;

    // The link's id, its text, and its index among the links.
    engine::Event<std::string, std::string, int> onLinkSelection;

private:
    void Start() override;
    void Update_Visual();

    engine::Ref<Master_Loc> Master_Loc_{this};
    std::string _str_Loc_Key;
    // The text in runs, and the link id of each; empty for plain text.
    engine::Property<std::vector<std::string>> _runs{this, "runs"};
    engine::Property<std::vector<std::string>> _ids{this, "ids"};
};

} // namespace settee
