/*
 * Turns the command line into a prepared fake phone, starts the app on it and answers requests
 * from standard input until that ends. Run reads the options and opens the data folder, Configure
 * fills in the phone, and only then is the driver made, so the app launches with these settings in
 * place. Each line that is not blank goes through drive::Answer, and its reply is flushed at once
 * so that a caller can wait for it. A bad option throws std::runtime_error, which main prints
 * before it returns a failure.
 */
#include "app/command_line.h"
#include "drive/driver.h"
#include "drive/protocol.h"
#include "engine/text.h"
#include "platform/desktop/posix/data_folder.h"
#include "platform/desktop/posix/system.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <iostream>

namespace {

constexpr const char* usage =
    R"(Usage: settee-drive --data DIR [--now "2025-03-05 10:00:00"] [--seed N] [--size 390x844]
                    [--device-id TEXT] [--system-language English] [--settings FILE]
                    [--remote FILE] [--deny-notifications] [--opened-by NOTIFICATION_ID]

Runs Settee offscreen on a fake phone in virtual time. Reads one JSON request per line and writes
one JSON reply per line; docs/driver.md lists the requests.
)";

// The whole text has to be the number: "12a" stops short of the end and "70000" overflows a 16-bit
// type, so both throw, as does an empty text.
template <class Whole> Whole Parse_Whole(std::string_view text, const char* option) {
    Whole number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) {
        throw std::runtime_error(std::string(option) + " has a value that it cannot take");
    }
    return number;
}

platform::Screen_Area Parse_Size(std::string_view text) {
    // Without an x the cut falls on the last character, so "390" becomes width 39 and an empty
    // height, which Parse_Whole refuses. An empty text already fails at the width.
    const std::size_t cross = std::min(text.find('x'), text.size() - 1);
    const auto width = Parse_Whole<std::uint16_t>(text.substr(0, cross), "--size");
    const auto height = Parse_Whole<std::uint16_t>(text.substr(cross + 1), "--size");
    if (std::min(width, height) < 100 || std::max(width, height) > 8000) {
        throw std::runtime_error("--size takes a width and a height from 100 to 8000");
    }
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Serve_Remote(fake::Phone& phone, const std::string& path) {
    const auto file = QJsonDocument::fromJson(QByteArray::fromStdString(platform::desktop::Read_Required_File(path)));
    if (!file.isObject()) {
        throw std::runtime_error(path + ": not a JSON object");
    }
    phone.remote.reachable = true;
    // A missing delay reads as 0, and a negative one is raised to it.
    phone.remote.delay = std::clamp(file["delay"].toDouble(), 0.0, 1e7);
    // The file's "main" object is served for both production and development. Documents are keyed
    // by the text that the phone's settings hold for each environment; a name that is absent, or
    // not an object, adds none.
    for (const auto& [environment, name] :
         {std::pair{"environment_production", "main"}, std::pair{"environment_development", "main"},
          std::pair{"environment_ab", "ab"}}) {
        if (file[name].isObject()) {
            phone.remote.documents[phone.settings.Get_Text(environment)] =
                QJsonDocument(file[name].toObject()).toJson(QJsonDocument::Compact).toStdString();
        }
    }
}

void Configure(fake::Phone& phone, const app::Command_Line& options) {
    // The overrides go in first because Serve_Remote looks up its document keys in these settings.
    if (const auto file = options.Get("--settings")) {
        platform::desktop::Override_Settings(phone.settings, *file);
    }
    if (const auto file = options.Get("--remote")) {
        Serve_Remote(phone, *file);
    }
    if (const auto now = options.Get("--now")) {
        phone.Set_Clock(*now);
    }
    if (const auto id = options.Get("--opened-by")) {
        phone.notifications.opening_id = Parse_Whole<int>(*id, "--opened-by");
    }
    // Read as signed and then cast, so --seed -1 gives the largest unsigned 64-bit value.
    phone.seed = static_cast<std::uint64_t>(Parse_Whole<std::int64_t>(options.Get("--seed").value_or("1"), "--seed"));
    phone.device.screen = Parse_Size(options.Get("--size").value_or("390x844"));
    phone.device.id = options.Get("--device-id").value_or(phone.device.id);
    phone.device.system_language = options.Get("--system-language").value_or(phone.device.system_language);
    phone.notifications.grants_permission = !options.Has("--deny-notifications");
}

int Run(const std::vector<std::string>& arguments) {
    const app::Command_Line options(arguments,
                                    {"--data", "--now", "--seed", "--size", "--device-id", "--system-language",
                                     "--settings", "--remote", "--opened-by"},
                                    {"--deny-notifications", "--help"});
    if (options.Has("--help")) {
        std::cout << usage;
        return EXIT_SUCCESS;
    }
    if (!options.Has("--data")) {
        throw std::runtime_error("--data DIR is required");
    }
    platform::desktop::Standard_Error_Log log;
    platform::desktop::Data_Folder folder(*options.Get("--data"), log);
    fake::Phone phone(&folder);
    Configure(phone, options);

    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): held for the run, never read
    const auto application = drive::Start_Offscreen_Application();
    drive::Driver driver(phone);
    for (std::string line; std::getline(std::cin, line);) {
        if (!engine::Trim(line).empty()) {
            std::cout << drive::Answer(driver, line) << std::endl;
        }
    }
    // As if the phone had killed the app: nothing gets the chance to save. What was already on its
    // way to the disk, on a phone that has had the time, gets there.
    phone.analytics.Finish_Writing();
    // Ends the process without destroying the driver, the phone or the folder; a plain return
    // would run their destructors.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run({argv + 1, argv + argc});
    } catch (const std::runtime_error& error) {
        std::cerr << "settee-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
