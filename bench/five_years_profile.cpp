// Writes the profile of a couple who has used the app every day for five years into a data folder,
// as the app saves it: settee-five-years DIR [LAST_DAY]. The last day defaults to yesterday, so that
// a start today keeps the streak.
#include "app/areas.h"
#include "platform/desktop/posix/data_folder.h"
#include "stores/master_json.h"
#include "support/fake_phone.h"
#include "support/five_years.h"

#include <chrono>
#include <cstdio>

namespace {

std::string Yesterday() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t yesterday = std::chrono::system_clock::to_time_t(now - std::chrono::hours(24));
    std::tm local{};
    localtime_r(&yesterday, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("Usage: settee-five-years DIR [YYYY-MM-DD]\n", stderr);
        return EXIT_FAILURE;
    }
    auto profile = fake::Profile_After({.last_day = argc == 3 ? argv[2] : Yesterday()});
    fake::Log log;
    platform::desktop::Data_Folder folder(argv[1], log);
    fake::Phone phone(&folder);
    phone.New_World().Define_Scene("Stores", app::Add_Stores);
    phone.world->Launch("Stores");
    if (!phone.Get<settee::Master_JSON>().JSON_Save(settee::List_Ref(profile), "File_Profile.txt")) {
        std::fprintf(stderr, "cannot write the profile into %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
