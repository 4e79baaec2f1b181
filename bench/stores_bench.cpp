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
#include "support/five_years.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <chrono>

namespace {

using namespace settee;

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
    state.counters["bare_ms"] = bare_total * 1e3 / static_cast<double>(state.iterations());
}

void Place_Stores(fake::Phone& phone) {
    phone.New_World().Define_Scene("Stores", app::Add_Stores);
    phone.world->Launch("Stores");
}

// Against a bare write, sync and rename of the same bytes.
void Save_Five_Year_Profile(benchmark::State& state) {
    const fake::Temporary_Folder folder;
    fake::Log log;
    platform::desktop::Data_Folder files(folder.Path(), log);
    fake::Phone phone(&files);
    Place_Stores(phone);
    auto profile = fake::Profile_After();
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
