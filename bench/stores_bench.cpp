// What saving and loading cost, each as a ratio to the least that the job could cost. Both should stay
// below 4. The files go to $TMPDIR: point it at a real disk, as a sync costs nothing in memory.
#include "app/areas.h"
#include "app/package.h"
#include "platform/desktop/posix/data_folder.h"
#include "records/info_profile.h"
#include "records/json.h"
#include "stores/master_database_loader.h"
#include "stores/master_json.h"
#include "support/fake_phone.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <chrono>

namespace {

using namespace settee;

constexpr int days = 5 * 365;
constexpr int check_in_cards = 8;
constexpr int quiz_cards = 12;
const std::string date = "2025-03-05 20:15:00";

double Seconds(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two take turns, so that a busy machine slows both alike. `prepare` is not timed.
void Compare(benchmark::State& state, const auto& prepare, const auto& ours, const auto& bare) {
    double our_total = 0;
    double bare_total = 0;
    for ([[maybe_unused]] const auto round : state) {
        prepare();
        const double seconds = Seconds(ours);
        state.SetIterationTime(seconds);
        our_total += seconds;
        bare_total += Seconds(bare);
    }
    state.counters["ratio"] = our_total / bare_total;
}

void Place_Stores(fake::Phone& phone) {
    phone.New_World().Define_Scene("Stores", app::Add_Stores);
    phone.world->Launch("Stores");
}

Shared<Info_Score_Save> Check_In() {
    auto take = Make<Info_Score_Save>({1, "1", date, 312.4567f, 74, {1, 5, 9, 12}});
    for (int card = 1; card <= check_in_cards; ++card) {
        take->lstinfo_Score_Card_Save.push_back(Make<Info_Score_Card_Save>({card, 75, 17, {5 / 6.0f, 4 / 6.0f}}));
    }
    return take;
}

Shared<Info_Quiz_Save> Quiz() {
    auto take = Make<Info_Quiz_Save>({301, 1, date, 2});
    for (int card = 1; card <= quiz_cards; ++card) {
        take->lstinfo_Quiz_Card_Save.push_back(
            Make<Info_Quiz_Card_Save>({card, Make<Info_StrToFlt>({"Quality Time", 0.75f})}));
    }
    return take;
}

// A rated question every day, a pack every other day, a check-in every week and a quiz every month.
List<Info_Profile> Five_Year_Profile() {
    const auto profile = Make<Info_Profile>({.int_ID = 1});
    for (int id = 1; id <= 80; ++id) {
        profile->lstinfo_Activity_Save.push_back(Make<Info_Activity_Save>({id, date, id}));
        profile->lstinfo_Section_Save.push_back(Make<Info_Section_Save>({id, 0, date, {1, 2, 3, 4, 5}}));
    }
    const auto play = [&](int day, int activity) {
        Info_Activity_Save& save = *profile->lstinfo_Activity_Save.at(static_cast<std::size_t>(activity));
        save.lstint_Completed_Applicable_ID.push_back(day);
        save.lstflt_Completed_Duration.push_back(60 + static_cast<float>(day) / 7);
    };
    for (int day = 0; day < days; ++day) {
        if (day % 30 == 0) {
            profile->lstinfo_Date_Logged.push_back(Make<Info_LstStr>());
            profile->lstinfo_Quiz_Save.push_back(Quiz());
        }
        if (day % 7 == 0) {
            profile->lstinfo_Score_Save.push_back(Check_In());
        }
        if (day % 2 == 0) {
            play(day, 1 + day % 79);
        }
        play(day, 0);
        profile->lstinfo_Date_Logged.back()->lststr_Value.push_back(date);
        profile->lstinfo_Activity_Feedback_Save.push_back(Make<Info_Activity_Feedback_Save>({500, day + 1, 1}));
    }
    return {profile};
}

// Against a bare write, sync and rename of the same bytes.
void Save_Five_Year_Profile(benchmark::State& state) {
    const fake::Temporary_Folder folder;
    platform::desktop::Data_Folder files(folder.Path());
    fake::Phone phone(&files);
    Place_Stores(phone);
    auto profile = Five_Year_Profile();
    const std::string bytes = To_Json(profile);
    const std::string temporary = folder.Path() / "bare.tmp";
    const std::string target = folder.Path() / "bare";

    bool worked = true;
    const auto ours = [&] { worked &= phone.Get<Master_JSON>().JSON_Save(List_Ref(profile), "File_Profile.txt"); };
    const auto bare = [&] {
        const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        worked &= ::write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && ::fsync(file) == 0 &&
                  ::close(file) == 0 && ::rename(temporary.c_str(), target.c_str()) == 0;
    };
    Compare(
        state, [] {}, ours, bare);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    if (!worked) {
        state.SkipWithError("a save failed");
    }
}
BENCHMARK(Save_Five_Year_Profile)->UseManualTime()->Unit(benchmark::kMillisecond);

// Against parsing the same bytes into RapidJSON documents.
void Load_All_Content(benchmark::State& state) {
    fake::Phone phone;
    const auto ours = [&] { phone.Get<Master_Database_Loader>().Enable_Content_Databases(); };
    const auto bare = [] {
        for (const auto& [path, content] : app::Packaged_Files()) {
            if (path.starts_with("Files/")) {
                rapidjson::Document document;
                benchmark::DoNotOptimize(document.Parse(content.data(), content.size()).MemberCount());
            }
        }
    };
    Compare(
        state, [&] { Place_Stores(phone); }, ours, bare);
}
BENCHMARK(Load_All_Content)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
