#include "shell/qt_private/sight_reader.h"

#include "shell/qt_private/accessible_item.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QHash>
#include <QtQml/qqml.h>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtQuick/private/qquickaccessibleattached_p.h>

namespace shell {
namespace {

// The connection to the accessibility bus that Qt opens under this name, and the paths it gives objects.
const QString Bus_Name = QStringLiteral("a11y");
const QString Object_Path = QStringLiteral("/org/a11y/atspi/accessible/");
const QString Root_Path = QStringLiteral("/org/a11y/atspi/accessible/root");

QString Path_Of(QAccessibleInterface* reader) {
    if (reader->role() == QAccessible::Application) {
        return Root_Path;
    }
    return Object_Path + QString::number(QAccessible::uniqueId(reader));
}

QDBusArgument Reference(const QDBusConnection& bus, const QString& path) {
    QDBusArgument reference;
    reference.beginStructure();
    reference << bus.baseService() << QDBusObjectPath(path);
    reference.endStructure();
    return reference;
}

// Whether a reader can be told of the object: the bus is there, and the object still is.
bool Can_Tell(const QDBusConnection& bus, QAccessibleInterface* reader) {
    return reader && reader->isValid() && bus.isConnected();
}

// Sends an object's event as Qt sends those it knows: its kind, two numbers, its data, and the application.
void Send(const QDBusConnection& bus, QAccessibleInterface* reader, const QString& member, const QString& kind,
          int number, const QVariant& data) {
    const QString path = Path_Of(reader);
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), member);
    signal << kind << number << 0 << QVariant::fromValue(QDBusVariant(data))
           << QVariant::fromValue(Reference(bus, Root_Path));
    bus.send(signal);
}

// A change of state carries the new value and the object itself.
void Send_State(const QDBusConnection& bus, QAccessibleInterface* reader, const QString& state, bool value) {
    Send(bus, reader, QStringLiteral("StateChanged"), state, int{value},
         QVariant::fromValue(Reference(bus, Path_Of(reader))));
}

// A new name or description carries the text itself, which a reader says of the object in focus.
void Send_Text(const QDBusConnection& bus, QAccessibleInterface* reader, QAccessible::Text type) {
    Send(bus, reader, QStringLiteral("PropertyChange"),
         type == QAccessible::Name ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description"), 0,
         reader->text(type));
}

// Whether each object a reader has been told of was last told to be in sight.
QHash<const QObject*, bool>& Told() {
    static QHash<const QObject*, bool> told;
    return told;
}

// Where in the tree a reader was last told an object stands: its own path and its parent's.
struct Place {
    QString self;
    QString parent;
};

QHash<const QObject*, Place>& Places() {
    static QHash<const QObject*, Place> places;
    return places;
}

// Tells a reader that the parent at `parent` gained or lost the child at `child`. Readers keep each object's
// children as they were told, and Qt 6.4 tells them of no child that goes. A gain at no place in particular
// makes a reader ask the parent for all its children again.
void Send_Child(const QDBusConnection& bus, const QString& parent, const QString& change, const QString& child) {
    QDBusMessage signal = QDBusMessage::createSignal(parent, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("ChildrenChanged"));
    signal << change << -1 << 0 << QVariant::fromValue(QDBusVariant(QVariant::fromValue(Reference(bus, child))))
           << QVariant::fromValue(Reference(bus, Root_Path));
    bus.send(signal);
}

// Notes where the object stands now. Where a reader was told it stood elsewhere, it is told that the object
// left that parent and came to this one, or to none.
void Place_Again(QObject* object) {
    const QDBusConnection bus(Bus_Name);
    // Only an item that a reader meets has a place; asking for the reader of any other makes none.
    QAccessibleInterface* reader = Accessible_Item(object) ? QAccessible::queryAccessibleInterface(object) : nullptr;
    if (!Can_Tell(bus, reader)) {
        return;
    }
    // An object whose parent a cover hides from the reader stands nowhere: the parent lists no child.
    QAccessibleInterface* parent = reader->parent();
    const bool listed = parent && parent->isValid() && !parent->object()->property("hiddenFromReader").toBool();
    const Place now{Path_Of(reader), listed ? Path_Of(parent) : QString()};
    const auto was = Places().constFind(object);
    if (was != Places().cend() && was->parent != now.parent) {
        if (!was->parent.isEmpty()) {
            Send_Child(bus, was->parent, QStringLiteral("remove"), was->self);
        }
        if (!now.parent.isEmpty()) {
            Send_Child(bus, now.parent, QStringLiteral("add"), now.self);
        }
    }
    Places().insert(object, now);
}

void Place_Later(QObject* object) {
    QMetaObject::invokeMethod(
        object, [object] { Place_Again(object); }, Qt::QueuedConnection);
}

// Tells a reader that the object has gone from the parent it was last told of.
void Tell_Gone(const QObject* object) {
    const Place was = Places().take(object);
    const QDBusConnection bus(Bus_Name);
    if (!was.parent.isEmpty() && bus.isConnected()) {
        Send_Child(bus, was.parent, QStringLiteral("remove"), was.self);
    }
}

// Tells whether the object is visible, and also whether it is showing unless Qt has just said so itself.
void Tell_Sight(QAccessibleInterface* reader, bool showing_told) {
    const QDBusConnection bus(Bus_Name);
    if (!Can_Tell(bus, reader)) {
        return;
    }
    const QAccessible::State state = reader->state();
    const bool visible = !state.invisible;
    auto told = Told().find(reader->object());
    if (told != Told().end() && *told == visible && !showing_told) {
        return;
    }
    Told().insert(reader->object(), visible);
    Send_State(bus, reader, QStringLiteral("visible"), visible);
    if (!showing_told) {
        Send_State(bus, reader, QStringLiteral("showing"), visible && !state.offscreen);
    }
}

void Tell_Later(QQuickItem* item) {
    QMetaObject::invokeMethod(
        item, [item] { Tell_Sight(QAccessible::queryAccessibleInterface(item), false); }, Qt::QueuedConnection);
}

void Tell_Selection(QAccessibleInterface* parent) {
    const QDBusConnection bus(Bus_Name);
    if (!Can_Tell(bus, parent)) {
        return;
    }
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface* child = parent->child(index);
        if (child && child->isValid() && child->state().selectable) {
            Send_State(bus, child, QStringLiteral("selected"), child->state().selected);
        }
    }
}

// The handler that was there before this one, which gets every event in place of Qt's bridge.
QAccessible::UpdateHandler& Earlier() {
    static QAccessible::UpdateHandler earlier = nullptr;
    return earlier;
}

// Hands the event on as if no handler of ours were there.
void Pass_To_Earlier(QAccessibleEvent* event) {
    if (Earlier()) {
        Earlier()(event);
        return;
    }
    // With no handler, Qt hands the event to its own bridge to the reader. Whatever handler stands on
    // top, this one or one installed later that hands its events here, is put back after.
    const QAccessible::UpdateHandler top = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(top);
}

void Pass_On(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    // Qt 6.4 tells a new name or description with the object's own path where the text belongs, so a
    // reader that would say it says nothing. These are told here alone.
    if (type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged) {
        const QDBusConnection bus(Bus_Name);
        if (Can_Tell(bus, event->accessibleInterface())) {
            Send_Text(bus, event->accessibleInterface(),
                      type == QAccessible::NameChanged ? QAccessible::Name : QAccessible::Description);
        }
        if (Earlier()) {
            Earlier()(event);
        }
        return;
    }
    // A bar's new value is left untold. A reader says it at once, as a bare "60 percent" out of the blue, and
    // then no other for ten seconds, however far the bar has gone on; it reads the bar's value as it comes to it.
    if (type == QAccessible::ValueChanged && event->accessibleInterface() &&
        event->accessibleInterface()->role() == QAccessible::ProgressBar) {
        return;
    }
    // What was there before takes the event first.
    Pass_To_Earlier(event);
    if (type == QAccessible::ObjectShow || type == QAccessible::ObjectHide) {
        Tell_Sight(event->accessibleInterface(), true);
    } else if (type == QAccessible::StateChanged &&
               static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().selected) {
        // Qt passes on no change of selection, so a reader would go on hearing the tab that was open. Once
        // the change has settled, the one chosen and those beside it are told.
        QAccessibleInterface* reader = event->accessibleInterface();
        QAccessibleInterface* parent = reader && reader->isValid() ? reader->parent() : nullptr;
        if (QObject* row = parent ? parent->object() : nullptr) {
            QMetaObject::invokeMethod(
                row, [row] { Tell_Selection(QAccessible::queryAccessibleInterface(row)); }, Qt::QueuedConnection);
        }
    }
}

// Qt changes what it reads of an item as its opacity reaches nothing, as it is ignored or no longer is, and
// as it leaves the window, and tells nobody. So each item a reader meets is watched for those. Makes no
// reader of its own.
QAccessibleInterface* Watch(const QString& /*class_name*/, QObject* object) {
    auto* item = object && object->isQuickItemType() ? static_cast<QQuickItem*>(object) : nullptr;
    if (!item) {
        return nullptr;
    }
    QObject::connect(item, &QQuickItem::opacityChanged, item, [item] {
        // An item fading in or out changes opacity each frame; only reaching nothing, or leaving it, matters.
        if (qFuzzyIsNull(item->opacity()) == Told().value(item, true)) {
            Tell_Later(item);
        }
    });
    QObject::connect(item, &QQuickItem::windowChanged, item, [item] { Tell_Later(item); });
    QObject::connect(item, &QQuickItem::parentChanged, item, [item] { Tell_Readers_Of_Places(item); });
    QObject::connect(item, &QObject::destroyed, [item] {
        Told().remove(item);
        Tell_Gone(item);
    });
    if (auto* attached = qobject_cast<QQuickAccessibleAttached*>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(item, false))) {
        QObject::connect(attached, &QQuickAccessibleAttached::ignoredChanged, item, [item] {
            Tell_Later(item);
            Tell_Readers_Of_Places(item);
        });
    }
    if (Accessible_Item(item)) {
        Place_Later(item);
    }
    return nullptr;
}

} // namespace

void Tell_Readers_Of_Places(QObject* object) {
    auto* item = object && object->isQuickItemType() ? static_cast<QQuickItem*>(object) : nullptr;
    if (!item) {
        return;
    }
    if (Accessible_Item(item)) {
        Place_Later(item);
    }
    // What it holds: the nearest items below it that a reader meets.
    QList<QQuickItem*> below = item->childItems();
    while (!below.isEmpty()) {
        QQuickItem* child = below.takeLast();
        if (Accessible_Item(child)) {
            Place_Later(child);
        } else {
            below += child->childItems();
        }
    }
}

void Tell_Readers_Of_Sight() {
    static const bool installed = [] {
        Earlier() = QAccessible::installUpdateHandler(&Pass_On);
        QAccessible::installFactory(&Watch);
        return true;
    }();
    (void)installed;
}

} // namespace shell
