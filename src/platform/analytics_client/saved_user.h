// What the analytics client remembers from run to run: the identity and the super properties.
#pragma once

#include "platform/analytics.h"
#include "platform/analytics_client/client_file.h"

namespace platform {

class Saved_User {
public:
    // Starts empty when the file is missing or damaged.
    Saved_User(Files& files, Log& log);

    // Whether there was a file that could not be used; its content was then lost.
    [[nodiscard]] bool Was_Damaged() const { return _was_damaged; }
    [[nodiscard]] const std::string& Get_Id() const { return _id; }
    [[nodiscard]] const Analytics_Properties& Get_Super_Properties() const { return _super_properties; }

    void Set_Id(std::string_view id);
    void Register(std::string_view key, Analytics_Value value);
    void Unregister(std::string_view key);

    // Writes nothing unless something has changed.
    void Save();

private:
    Client_File _file;
    std::string _id;
    Analytics_Properties _super_properties;
    bool _was_damaged = false;
};

} // namespace platform
