/*
 * Gives screens one object to call for commands, texts, layout and accessibility, and signals them
 * when the root, texts or sheets change. Texts and the package come from the world if one is set,
 * otherwise from what Set_Standalone was given, so one of the two must come before Get_Package. As
 * an event filter it announces input before the window handles it, then lets the event go on.
 */
#include "shell/qml/shell.h"

#include "engine/text.h"
#include "engine/world.h"
#include "platform/platform.h"
#include "shell/bridge/view_proxy.h"

#include <QAccessible>
#include <QEvent>
#include <QQmlEngine>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace shell {

// Sizes flow down and wishes flow up, so each layout is arranged before and after its children.
void Arrange(QQuickItem& item) {
    const bool arranges = item.inherits("QQuickLayout") || item.inherits("QQuickBasePositioner");
    if (arranges) {
        item.ensurePolished();
    }
    // Taken after the first polish, the list includes any children that it added; being a copy, it
    // stays whole if arranging a child adds or reorders items.
    for (const auto children = item.childItems(); QQuickItem * child : children) {
        Arrange(*child);
    }
    if (arranges) {
        item.ensurePolished();
    }
}

Shell& Shell::Of(QQmlEngine& engine) {
    return *engine.singletonInstance<Shell*>(qmlTypeId("Settee", 1, 0, "Shell"));
}

bool Shell::Set_Root(QObject* root) {
    if (_root == root) {
        return false;
    }
    _root = root;
    emit rootChanged();
    return true;
}

void Shell::Redraw_Texts() {
    ++_text_revision;
    emit textRevisionChanged();
}

void Shell::Set_Sheets(System_Sheets& sheets) {
    _sheets = &sheets;
    emit sheetsChanged();
}

void Shell::Watch_Input(QObject& window) {
    window.installEventFilter(this);
}

bool Shell::eventFilter(QObject* /*watched*/, QEvent* event) {
    std::optional<bool> by_keyboard;
    switch (event->type()) {
    case QEvent::KeyPress: by_keyboard = true; break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: by_keyboard = false; break;
    case QEvent::Wheel: break;
    default: return false;
    }
    Expect_Input();
    // The exchange stores the new source and yields the old one, so only a change is signalled:
    // from the start, key, key, click emits at the first key and at the click. A wheel turn leaves
    // the flag as it was.
    if (by_keyboard && std::exchange(_by_keyboard, *by_keyboard) != *by_keyboard) {
        emit byKeyboardChanged();
    }
    return false;
}

void Shell::send(QQuickItem* item, const QString& command) const {
    // An item with no such property yields null from the cast, and the walk goes on to its parent;
    // if none up to the top has a view, the command is dropped.
    for (; item; item = item->parentItem()) {
        if (auto* view = qobject_cast<View_Calls*>(item->property("view").value<QObject*>())) {
            view->send(command);
            return;
        }
    }
}

QString Shell::lookUp(const QString& key, int /*revision*/) const {
    const auto& lookup = _world ? _world->Get_Translator().lookup : _lookup;
    return lookup ? QString::fromStdString(lookup(key.toStdString())) : key;
}

QString Shell::format(const QString& text, const QStringList& values) const {
    std::vector<std::string> kept;
    kept.reserve(static_cast<std::size_t>(values.size()));
    std::ranges::transform(values, std::back_inserter(kept), &QString::toStdString);
    // The views point into the strings in kept, so they are made only once it is full, and it must
    // outlive the call.
    const std::vector<std::string_view> arguments(kept.begin(), kept.end());
    return QString::fromStdString(engine::Format(text.toStdString(), arguments));
}

const platform::Package& Shell::Get_Package() const {
    return _world ? _world->Get_Platform().package : *_package;
}

QUrl Shell::viewUrl(const QString& name) const {
    return QStringLiteral("qrc:/Settee/%1.qml").arg(name);
}

void Shell::hearFocus(QQuickItem* item) const {
    if (!item || !QAccessible::isActive()) {
        return;
    }
    QAccessible::State focused;
    focused.focused = true;
    QAccessibleStateChangeEvent state(item, focused);
    QAccessible::updateAccessibility(&state);
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

int Shell::characterStart(const QString& text, int position) const {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    // In "a", "e", combining accent, "b", position 2 falls inside the accented letter and goes
    // back to 1, while 3 is a boundary and stays. A position past the end counts as the end.
    graphemes.setPosition(std::clamp(position, 0, static_cast<int>(text.size())));
    return graphemes.isAtBoundary() ? graphemes.position() : static_cast<int>(graphemes.toPreviousBoundary());
}

void Shell::arrange(QQuickItem* item) const {
    if (item) {
        Arrange(*item);
    }
}

} // namespace shell
