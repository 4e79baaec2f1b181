/*
 * Builds the window that reports an unwritable data folder and runs it until it is closed. A
 * language is picked first, then its texts and the English ones are read into two maps, and only
 * then is the QML view loaded, because its texts come from a lookup in those maps. The lookup
 * captures the window object, which therefore has to outlive its view.
 */
#include "shell/folder_trouble.h"

#include "platform/desktop/posix/data_folder.h"
#include "platform/files.h"
#include "platform/json.h"
#include "records/info_loc.h"
#include "records/info_profile.h"
#include "records/json.h"
#include "shell/app_window.h"
#include "shell/qml/shell.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQuickItem>

#include <algorithm>
#include <map>

namespace shell {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string, std::less<>>;

std::string Texts_File(std::string_view language) {
    return std::string("Files/File_Loc_").append(language).append(".txt");
}

// The language that the couple chose, where their profile can be read, else the system's.
std::string Language_For(const fs::path& folder, const platform::Package& package) {
    // In order of preference. The first entry that passes the test below wins, so a profile's
    // language comes before the system's.
    std::vector<std::string> wanted;
    if (const auto saved = platform::desktop::Read_File(folder / "File_Profile.txt");
        saved.status == platform::Read_Result::Status::Read) {
        // A profile that does not parse counts as an empty list, which leaves the choice to the
        // system's language.
        for (const auto& profile : settee::From_Json<settee::Info_Profile>(platform::Readable_Json(saved.text))
                                       .value_or(settee::List<settee::Info_Profile>())) {
            wanted.push_back(profile->str_Language_Pref);
        }
    }
    // As the phone's own service reads it.
    const QLocale preferred(QLocale::system().uiLanguages().value(0));
    // The texts are filed under English language names: a system set to de_DE gives "German", and
    // so "Files/File_Loc_German.txt".
    wanted.push_back(QLocale::languageToString(preferred.language()).toStdString());
    const auto offered = std::ranges::find_if(wanted, [&](const std::string& language) {
        // The name becomes part of a package path, so only ASCII letters pass. An empty name, or
        // one with a slash, dot or space, is skipped before the package is asked.
        const bool is_a_name = !language.empty() && std::ranges::all_of(language, [](char letter) {
            return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
        });
        return is_a_name && package.Read(Texts_File(language)).has_value();
    });
    return offered == wanted.end() ? "English" : *offered;
}

Texts Read_Texts(const platform::Package& package, std::string_view language) {
    Texts texts;
    const auto file = package.Read(Texts_File(language));
    for (const auto& text :
         settee::From_Json<settee::Info_Loc>(file.value_or("")).value_or(settee::List<settee::Info_Loc>())) {
        // The first entry wins where a key occurs twice, as emplace leaves an existing one alone.
        texts.emplace(text->str_Key, text->str_Description);
    }
    return texts;
}

} // namespace

Folder_Trouble_Window::Folder_Trouble_Window(const fs::path& folder, const platform::Package& package,
                                             platform::Log& log)
    : _chosen(Read_Texts(package, Language_For(folder, package))), _english(Read_Texts(package, "English")) {
    Prepare_View(_view, log);
    // The shell, a type of the module, is there once the module has been imported; its drawings
    // need the package as they load.
    QQmlComponent importer(_view.engine());
    importer.setData("import QtQml\nimport Settee\nQtObject {}", QUrl());
    Shell::Of(*_view.engine())
        .Set_Standalone(
            [this](std::string_view key) {
                // The chosen language comes first, then English, then the key itself, so that a
                // missing text still shows something.
                for (const Texts* texts : {&_chosen, &_english}) {
                    if (const auto found = texts->find(key); found != texts->end()) {
                        return found->second;
                    }
                }
                return std::string(key);
            },
            package);
    // Initial properties only count for a root object that is yet to be created, so they are set
    // before the load.
    _view.setInitialProperties({{QStringLiteral("folder"), QString::fromStdString(folder.string())}});
    Load_View(_view, QStringLiteral("Folder_Trouble"));
    Dress_Window(_view, package, App_Window::reference_size);
    // The signal is declared in QML, so it has no C++ member to point to and is connected by name.
    // The root object exists only after the load.
    QObject::connect(_view.rootObject(), SIGNAL(closed()), &_view, SLOT(close()));
}

void Show_Folder_Trouble(const fs::path& folder, const platform::Package& package, platform::Log& log) {
    Folder_Trouble_Window window(folder, package, log);
    window.Get_View().show();
    window.Get_View().requestActivate();
    // By Qt's default the loop ends when the last window closes, and only then does the local
    // window go.
    QGuiApplication::exec();
}

} // namespace shell
