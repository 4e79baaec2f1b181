// A start on a data folder that cannot be written, as a couple meets it from the desktop: a window says
// so, the line on standard error stays, and the keyboard closes the window and ends the program.
#include "session/session.h"
#include "support/temporary_folder.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::HasSubstr;

TEST(Window, A_start_on_a_folder_that_cannot_be_written_says_so_in_a_window_that_the_keyboard_closes) {
    const fake::Temporary_Folder place;
    // Nobody may make a folder below a file, whoever runs the test.
    std::ofstream(place.Path() / "file") << "not a folder";
    const auto data = place.Path() / "file" / "settee";
    for (const char* key : {"Return", "Escape"}) {
        session::Daemon app(QCoreApplication::applicationDirPath() + "/settee", {"--data", data.c_str()});
        QStringList found;
        // A program that says nothing but a line on standard error ends at once.
        ASSERT_TRUE(session::Eventually([&] {
            found = QString::fromStdString(
                        session::Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(app.processId())}))
                        .split('\n', Qt::SkipEmptyParts);
            return !found.empty() || app.state() == QProcess::NotRunning;
        }));
        ASSERT_FALSE(found.empty()) << app.readAllStandardError().toStdString();
        EXPECT_THAT(session::Run("xprop", {"-id", found.last(), "WM_NAME"}), HasSubstr("\"Settee\""));
        session::Run("xdotool", {"windowfocus", "--sync", found.last()});
        session::Run("xdotool", {"key", key});
        ASSERT_TRUE(app.waitForFinished(5000)) << key;
        EXPECT_EQ(app.exitCode(), EXIT_FAILURE);
        EXPECT_THAT(app.readAllStandardError().toStdString(),
                    HasSubstr("settee: cannot make the data folder " + data.string() + ": Not a directory"));
    }
}

} // namespace
