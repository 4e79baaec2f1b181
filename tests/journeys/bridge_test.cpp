/*
 * Gives two Couple states and one Counter a view each through a bridge and checks what QML sees of
 * them. A small QML object bound to a view joins its values into one text. Values set on the
 * states are read there after Flush, which returns true when it had changes to deliver and false
 * on the next call.
 */
#include "engine/bindable.h"
#include "shell/bridge/bridge.h"
#include "shell/bridge/view_proxy.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct Couple final : engine::Bindable {
    engine::Property<std::string> names{this, "names"};
    engine::Property<int> days{this, "days"};
};

struct Counter final : engine::Bindable {
    engine::Property<int> days{this, "days"};
};

// States of one kind share a meta-object, and QML, which learns it once, still reads each its own.
TEST(Bridge, States_of_one_shape_share_what_qml_learns_and_each_shows_and_notifies_its_own_values) {
    shell::Bridge bridge;
    Couple first;
    Couple second;
    Counter counter;
    auto* first_view = bridge.Proxy_Of(&first);
    auto* second_view = bridge.Proxy_Of(&second);
    EXPECT_EQ(first_view->metaObject(), second_view->metaObject());
    EXPECT_NE(first_view->metaObject(), bridge.Proxy_Of(&counter)->metaObject());
    EXPECT_EQ(qobject_cast<shell::View_Calls*>(first_view), first_view);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(import QtQml
        QtObject { property var view; readonly property string seen: view.names + " " + view.days })",
                      {});
    const auto show = [&](shell::View_Proxy* view) {
        QObject* shown = component.createWithInitialProperties({{"view", QVariant::fromValue<QObject*>(view)}});
        // The caller owns an object made by createWithInitialProperties; with the engine as parent
        // it is deleted along with the engine.
        shown->setParent(&engine);
        return shown;
    };
    QObject* first_shown = show(first_view);
    QObject* second_shown = show(second_view);

    QSignalSpy names_changed(first_view, SIGNAL(namesChanged()));
    QSignalSpy days_changed(first_view, SIGNAL(daysChanged()));
    first.names.Set("Maya & Tom");
    second.days.Set(3);
    EXPECT_TRUE(bridge.Flush());
    EXPECT_EQ(first_shown->property("seen").toString(), "Maya & Tom 0");
    // The names of the second state were never set, so the text is an empty name, the joining
    // space and 3.
    EXPECT_EQ(second_shown->property("seen").toString(), " 3");
    // Only what changed is told.
    EXPECT_EQ(names_changed.count(), 1);
    EXPECT_EQ(days_changed.count(), 0);
    EXPECT_FALSE(bridge.Flush());
}

} // namespace
