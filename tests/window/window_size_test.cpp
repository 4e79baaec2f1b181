// The shipped program's window as the desktop sees it. A window manager keeps a window within the size
// limits that the window asks for, so asking is all that the program itself can do.
#include "session/session.h"
#include "support/temporary_folder.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace {

TEST(Window, Cannot_be_made_smaller_than_the_smallest_phone) {
    const fake::Temporary_Folder data;
    const session::Daemon app(QCoreApplication::applicationDirPath() + "/settee", {"--data", data.Path().c_str()});
    const QStringList found =
        QString::fromStdString(
            session::Run("xdotool", {"search", "--sync", "--onlyvisible", "--pid", QString::number(app.processId())}))
            .split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(found.empty());
    EXPECT_THAT(session::Run("xprop", {"-id", found.last(), "WM_NORMAL_HINTS"}),
                testing::HasSubstr("program specified minimum size: 320 by 568"));
}

} // namespace
