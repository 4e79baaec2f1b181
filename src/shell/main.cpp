/*
 * Starts the desktop program: it reads the command line, opens the data folder, builds the
 * platform, the world and the window, and runs the event loop. Help and version are answered
 * before the folder is opened, so they need neither a display nor a free folder. Objects in Run
 * refer to ones declared before them, so the order of the declarations matters for their
 * destruction too. A std::runtime_error that reaches main becomes a log line and a failing exit
 * code.
 */
#include "app/command_line.h"
#include "app/package.h"
#include "app/scenes.h"
#include "engine/world.h"
#include "frame/screens/master_canvas.h"
#include "platform/desktop/desktop_platform.h"
#include "shell/app_window.h"
#include "shell/folder_trouble.h"
#include "shell/frame_loop.h"
#include "shell/frame_report.h"
#include "shell/qml/system_sheets.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <random>

namespace {

constexpr const char* usage = R"(Usage: settee [--data DIR] [--settings FILE] [--reminder ID]

Questions, games and small rituals for two.

  --data DIR       keep the saved files in DIR instead of $XDG_DATA_HOME/settee
  --settings FILE  override single build settings with a JSON object
  --reminder ID    start as a click on that reminder does
  --help           show this text
  --version        show the version
)";

// A variable that is set but empty counts as unset. QT_QPA_PLATFORM counts as a display because it
// can choose a platform that needs none, such as offscreen.
bool Has_Display() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* variable) { return !qEnvironmentVariableIsEmpty(variable); });
}

// Qt aborts the process when it cannot reach a display, so this has to run before the
// QGuiApplication is made to give a readable error instead.
void Require_Display() {
    if (!Has_Display()) {
        throw std::runtime_error(
            "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
}

// Says so in a window too, for a couple who started the app from the desktop and would see nothing else.
// Where nobody could see a window, as offscreen, the line is all.
int Tell_Of_Folder(char** argv, const platform::desktop::Folder_Not_Writable& trouble, platform::Log& log) {
    log.Write(trouble.what());
    if (!Has_Display()) {
        return EXIT_FAILURE;
    }
    // QGuiApplication keeps a reference to this count, so it is declared first and outlives the
    // application.
    int qt_argc = 1;
    const QGuiApplication application(qt_argc, argv);
    // The platform's name is known only once the application exists. Without this return, the
    // event loop would wait for somebody to close a window that nobody sees.
    if (const QString platform = QGuiApplication::platformName(); platform == u"offscreen" || platform == u"minimal") {
        return EXIT_FAILURE;
    }
    QGuiApplication::setApplicationName(QStringLiteral("settee"));
    QGuiApplication::setDesktopFileName(QStringLiteral("settee"));
    shell::Choose_Graphics_Backend();
    const app::Built_In_Package package;
    shell::Show_Folder_Trouble(trouble.path, package, log);
    return EXIT_FAILURE;
}

platform::desktop::Launch Describe_Launch(const app::Command_Line& options) {
    platform::desktop::Launch launch{.programs = platform::desktop::Programs_Folder()};
    if (const auto file = options.Get("--settings")) {
        // An absolute path still names the same file if the working directory changes later.
        launch.settings_file = std::filesystem::absolute(*file);
    }
    if (const auto id = options.Get("--reminder")) {
        const char* end = id->data() + id->size();
        // The whole text has to be a number that fits. "12" ends at the end without an error and
        // passes; "12x" stops at the x, and an empty text or too large a number sets an error, so
        // these throw.
        if (std::from_chars(id->data(), end, launch.reminder_id.emplace()) != std::from_chars_result{end, {}}) {
            throw std::runtime_error("--reminder needs a number");
        }
    }
    return launch;
}

void Bring_Forward(QWindow& window) {
    // Clears only the minimized bit, so a maximized window comes back maximized.
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.raise();
    window.requestActivate();
}

int Run(int argc, char** argv) {
    // The first list holds the options that take a value, the second those that stand alone.
    const app::Command_Line options({argv + 1, argv + argc}, {"--data", "--settings", "--reminder"},
                                    {"--help", "--version"});
    if (options.Has("--help")) {
        std::fputs(usage, stdout);
        return EXIT_SUCCESS;
    }
    platform::Settings settings = app::Built_In_Settings();
    if (const auto file = options.Get("--settings")) {
        platform::desktop::Override_Settings(settings, *file);
    }
    // Comes after the override, so a settings file that changes the version also changes what is
    // printed here.
    if (options.Has("--version")) {
        std::printf("Settee %s\n", settings.Get_Text("version").c_str());
        return EXIT_SUCCESS;
    }
    const auto data = options.Get("--data");
    const platform::desktop::Launch launch = Describe_Launch(options);
    // The folder logs what its writes have to say, to the last.
    platform::desktop::Standard_Error_Log log;
    // An optional, because the folder is opened inside the try block but has to live until the end
    // of Run.
    std::optional<platform::desktop::Data_Folder> folder;
    try {
        folder.emplace(data ? std::filesystem::path(*data) : platform::desktop::Data_Folder::Default_Path(), log);
    } catch (const platform::desktop::Folder_In_Use&) {
        // The running app has heard of the click itself, and comes forward.
        if (launch.reminder_id) {
            return EXIT_SUCCESS;
        }
        throw;
    } catch (const platform::desktop::Folder_Not_Writable& trouble) {
        return Tell_Of_Folder(argv, trouble, log);
    }
    // Only now, since a reminder click that a running app handles needs no display, and an
    // unwritable folder has its own report.
    Require_Display();

    // The options are ours alone; Qt gets only the program's name.
    int qt_argc = 1;
    QGuiApplication application(qt_argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("settee"));
    QGuiApplication::setDesktopFileName(QStringLiteral("settee"));
    shell::Choose_Graphics_Backend();

    const app::Built_In_Package package;
    shell::System_Sheets sheets;
    platform::desktop::Desktop_Platform desktop(settings, package, *folder, launch, sheets);
    engine::World world(desktop.Get(), std::random_device()());
    shell::App_Window window(world, shell::App_Window::reference_size);
    desktop.Get_Device().Attach(window.Get_View());
    window.Draw_Sheets(sheets);
    // The view is the connection's context, so the connection ends with it and the lambda cannot
    // run on a window that is gone.
    QObject::connect(&desktop.Get_Notifications(), &platform::desktop::Desktop_Notifications::clicked,
                     &window.Get_View(), [&window] { Bring_Forward(window.Get_View()); });

    // Made before the window is shown, so that the first frame is reported too. It is declared
    // after the window and the world, both of which it uses, and so goes before them.
    const auto report = shell::Frame_Report::From_Environment(window.Get_View(), [&world] {
        const auto* screens = world.Find<settee::Master_Canvas>();
        return screens ? screens->Get_Latest_Screen_Name_Open() : std::string();
    });

    // The splash is drawn before the content behind it loads.
    world.Draw_Launch_First();
    app::Launch(world);
    // Brings the launched world into the window before it is shown, so that the first frame has
    // it.
    window.Sync();
    window.Get_View().show();
    // The constructor asks the world whether its launch is drawn first, so the loop is made after
    // the launch. Its timer fires only once exec() runs.
    const shell::Frame_Loop loop(world, window, sheets);
    // Emitted after each tick that the world survives, before the window is synced with it.
    QObject::connect(&loop, &shell::Frame_Loop::frameEnded, [&desktop] { desktop.End_Frame(); });
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::runtime_error& error) {
        // Run's own log has gone by now, as the exception has left its scope, so a new one writes
        // the line.
        platform::desktop::Standard_Error_Log().Write(error.what());
        return EXIT_FAILURE;
    }
}
