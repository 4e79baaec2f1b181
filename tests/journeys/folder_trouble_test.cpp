// The window that a start shows in place of the app when its data folder cannot be written.
#include "app/package.h"
#include "drive/inspection.h"
#include "shell/folder_trouble.h"
#include "support/fake_services.h"
#include "support/temporary_folder.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::Contains;
using testing::IsEmpty;

// The folder of a couple who chose a language, which this program may read and not write.
void Choose(const fake::Temporary_Folder& folder, const std::string& language) {
    // The raw strings close around the language, giving for German a single record whose
    // str_Language_Pref is "German". Opening the stream empties the file, so the same folder
    // serves one language after another.
    std::ofstream(folder.Path() / "File_Profile.txt")
        << R"({"databaseInfoProfile":[{"int_ID":1,"str_Language_Pref":")" + language + R"("}]})";
}

TEST(Folder_Trouble, Says_which_folder_in_the_couples_language_and_the_keyboard_closes_it) {
    const fake::Temporary_Folder folder;
    const app::Built_In_Package package;
    fake::Log log;
    // Klingon stands for a preference without texts of its own, and must give the same header and
    // button as English.
    for (const auto& [language, header, close] :
         {std::tuple{"German", "Settee kann seinen Ordner nicht nutzen", "Schließen"},
          {"English", "Settee can’t use its folder", "Close"},
          {"Klingon", "Settee can’t use its folder", "Close"}}) {
        Choose(folder, language);
        for (const QSize size : {QSize(390, 844), QSize(320, 568)}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width()));
            // Each pass makes a new window, after the profile was written, because the one before
            // it has been closed by its key.
            shell::Folder_Trouble_Window window(folder.Path(), package, log);
            QQuickView& view = window.Get_View();
            view.resize(size);
            view.show();
            // The events of showing and resizing have to be handled before the layout, the focus
            // and the accessible texts are read.
            QCoreApplication::processEvents();

            QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(view.rootObject());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->role(), QAccessible::Dialog);
            EXPECT_EQ(dialog->text(QAccessible::Name).toStdString(), header);
            EXPECT_THAT(dialog->text(QAccessible::Description).toStdString(),
                        testing::EndsWith(folder.Path().string()));
            // The path must be a text by itself in the window, while the accessible description
            // only has to end with it.
            const QStringList texts = drive::Texts_In(view.contentItem());
            EXPECT_THAT(texts, Contains(QString::fromStdString(folder.Path().string())));
            EXPECT_THAT(drive::Cut_Off_Texts_In(view.contentItem()), IsEmpty());

            // The one button has the focus, and says what it does.
            QQuickItem* focused = view.activeFocusItem();
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused->property("command").toString(), QStringLiteral("Close"));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name).toStdString(), close);
            // Pictures are saved only when the variable names a folder, as in
            // folder-trouble-German-320.png.
            if (const char* shots = std::getenv("SETTEE_SHOTS")) {
                view.grabWindow().save(
                    QStringLiteral("%1/folder-trouble-%2-%3.png").arg(shots, language, QString::number(size.width())));
            }

            // The root is known to C++ only as a QQuickItem, which has no closed signal to point
            // to, so the signal is named by its text. The spy has to listen before the key is
            // pressed.
            QSignalSpy closed(view.rootObject(), SIGNAL(closed()));
            // The wide window is closed with Escape and the narrow one with Return, so every
            // language meets both keys.
            QTest::keyClick(&view, size.width() == 390 ? Qt::Key_Escape : Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_EQ(closed.count(), 1);
            EXPECT_FALSE(view.isVisible());
        }
    }
    // Checked once at the end, this covers all six windows.
    EXPECT_THAT(log.lines, IsEmpty());
}

} // namespace
