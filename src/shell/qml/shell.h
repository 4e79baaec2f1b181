// What every screen can ask of the shell: the scene's root view, the relay for commands, texts by
// key and the QML file behind a canvas or template.
#pragma once

#include "shell/qml/system_sheets.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace platform {
class Package;
}

namespace shell {

// Does now what Qt Quick would do just before the next frame: lays out the item and all within it.
void Arrange(QQuickItem& item);

class Shell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant root READ root NOTIFY rootChanged)
    Q_PROPERTY(int textRevision READ textRevision NOTIFY textRevisionChanged)
    // Null under the driver, whose fake phone draws none.
    Q_PROPERTY(shell::System_Sheets* sheets MEMBER _sheets NOTIFY sheetsChanged)
    // Whether the last key or press in the window came from the keyboard: then focus that the app moves
    // shows its ring, as it does for Tab.
    Q_PROPERTY(bool byKeyboard READ byKeyboard NOTIFY byKeyboardChanged)

public:
    [[nodiscard]] static Shell& Of(QQmlEngine& engine);

    void Set_World(engine::World& world) { _world = &world; }
    [[nodiscard]] engine::World& Get_World() const { return *_world; }
    // For a window that stands with no world behind it: where its texts and drawings come from.
    void Set_Standalone(std::function<std::string(std::string_view key)> lookup, const platform::Package& package) {
        _lookup = std::move(lookup);
        _package = &package;
    }
    [[nodiscard]] const platform::Package& Get_Package() const;
    // Answers whether the root is another one now.
    bool Set_Root(QObject* root);
    void Redraw_Texts();
    void Set_Sheets(System_Sheets& sheets);
    // Input is about to reach the screens: what a screen has put off for later is built first, so
    // that the input meets it. Watching a window, the shell does this before each press, key and turn
    // of the wheel that the window is given, and follows whether the last came from the keyboard.
    void Expect_Input() { emit inputComing(); }
    void Watch_Input(QObject& window);

    [[nodiscard]] QVariant root() const { return QVariant::fromValue(_root.data()); }
    [[nodiscard]] int textRevision() const { return _text_revision; }
    [[nodiscard]] bool byKeyboard() const { return _by_keyboard; }

    // The one command relay: hands the command to the nearest `view` at or above the item.
    Q_INVOKABLE void send(QQuickItem* item, const QString& command) const;
    // The revision only makes a binding depend on the language; see Loc.qml.
    Q_INVOKABLE QString lookUp(const QString& key, int revision) const;
    // The text with {0}, {1}, … filled in one pass, as the rules fill theirs: a value is never read as
    // a place to fill. A text whose braces do not match its values is answered as it stands.
    Q_INVOKABLE QString format(const QString& text, const QStringList& values) const;
    Q_INVOKABLE QUrl viewUrl(const QString& name) const;
    // For a screen that builds its items as they come into sight, and so must know where they are.
    Q_INVOKABLE void arrange(QQuickItem* item) const;
    // Where the character that holds the position begins: a grapheme, as a reader sees one, such as a
    // letter with its accents or an emoji with its skin tone. A field that must lose part of a text cuts there.
    Q_INVOKABLE int characterStart(const QString& text, int position) const;
    // Tells assistive technology that the item is where a reader's focus now is, while the keyboard's
    // stays where it was: the open list of a dropdown leaves it on the box as its arrows move a row.
    Q_INVOKABLE void hearFocus(QQuickItem* item) const;

signals:
    void rootChanged();
    void textRevisionChanged();
    void sheetsChanged();
    void inputComing();
    void byKeyboardChanged();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    engine::World* _world = nullptr;
    std::function<std::string(std::string_view key)> _lookup;
    const platform::Package* _package = nullptr;
    QPointer<QObject> _root;
    System_Sheets* _sheets = nullptr;
    int _text_revision = 0;
    bool _by_keyboard = false;
};

} // namespace shell
