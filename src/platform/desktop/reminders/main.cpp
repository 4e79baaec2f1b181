#include "app/command_line.h"
#include "platform/desktop/posix/data_folder.h"
#include "platform/desktop/posix/system.h"
#include "platform/desktop/reminders/courier.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

constexpr const char* usage = R"(Usage: settee-reminders [--data DIR]

Shows Settee's reminders while its window is closed, and ends when none is left.
Settee starts it by itself.

  --data DIR  the app's data folder, if it is not $XDG_DATA_HOME/settee
  --help      show this text
)";

} // namespace

int main(int argc, char** argv) {
    using namespace platform::desktop;
    Standard_Error_Log log;
    try {
        const app::Command_Line options({argv + 1, argv + argc}, {"--data"}, {"--help"});
        if (options.Has("--help")) {
            std::fputs(usage, stdout);
            return EXIT_SUCCESS;
        }
        // Nobody waits for an app that a click has opened, and whoever read the log may be long gone.
        std::signal(SIGCHLD, SIG_IGN);
        std::signal(SIGPIPE, SIG_IGN);
        const auto data = options.Get("--data");
        const std::filesystem::path folder = data ? std::filesystem::path(*data) : Data_Folder::Default_Path();
        // The app points standard error at this file; a backup that links it later must not see it grow.
        Own_File_Log own_log(folder / Schedule_File::log_name, STDERR_FILENO);
        Schedule_File file(folder, Programs_Folder(), own_log);
        const System_Clock clock;
        Courier(file, clock, own_log).Run();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        log.Write(error.what());
        return EXIT_FAILURE;
    }
}
