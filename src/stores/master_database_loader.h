// Brings the stores to life at start-up, finds a content store by its kind, and can send all of them
// back to their built-in copies.
#pragma once

#include "engine/component.h"

namespace settee {

class Database_Profile;
class Database_RemoteConfiguration;
class Master_Online_Services;
class Store;

class Master_Database_Loader final : public engine::Component {
public:
    // The content stores, in the order of loading.
    Master_Database_Loader(engine::World& world, std::vector<Store*> stores)
        : Component(world), _stores(std::move(stores)) {}

    // Starts the online services without waiting for them, then loads the content, the profile and the
    // remote configuration, in that order.
    void Enable_Initiate();
    // The first of those loads alone.
    void Enable_Content_Databases();

    // Reloads every content store; that of the A/B tests only when asked.
    void Force_Reload_File_IncludingAB(bool including_ab);

    // The content store of a kind such as "Card" or "Loc_French"; null when there is none.
    [[nodiscard]] Store* Find_Store(std::string_view kind) const;
    [[nodiscard]] const std::vector<Store*>& Get_Stores() const { return _stores; }

private:
    engine::Ref<Master_Online_Services> Master_Online_Services_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_RemoteConfiguration> Database_RemoteConfiguration_{this};
    std::vector<Store*> _stores;
};

} // namespace settee
