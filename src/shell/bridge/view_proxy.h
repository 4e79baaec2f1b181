// A component or element as QML sees it: one read-only property for each of its bindings, and the
// calls through which a screen answers.
#pragma once

#include "engine/bindable.h"

#include <QPointer>
#include <QQmlPropertyMap>
#include <QQuickItem>

namespace shell {

class Bridge;
class Item_Model;

class View_Proxy final : public QQmlPropertyMap, public engine::Bindable::Observer {
    Q_OBJECT

public:
    View_Proxy(engine::Bindable& state, Bridge& bridge);
    ~View_Proxy() override;

    // A command for the component's Try_Canvas_Click.
    Q_INVOKABLE void send(const QString& command) { report(QStringLiteral("command"), command); }
    // What the user or the layout did to an element.
    Q_INVOKABLE void report(const QString& message, const QVariant& value);
    // Names the item whose rectangle the rules get when they measure this component or element.
    Q_INVOKABLE void attach(QQuickItem* item) { _item = item; }

    [[nodiscard]] QQuickItem* Get_Item() const { return _item; }
    void Refresh();

private:
    void On_Changed() override;
    void On_Released() override;
    QVariant updateValue(const QString& key, const QVariant& input) override;
    [[nodiscard]] QVariant To_Variant(const engine::Value& value);

    engine::Bindable* _state;
    Bridge& _bridge;
    Item_Model* _items = nullptr;
    QPointer<QQuickItem> _item;
    bool _is_stale = false;
};

} // namespace shell
