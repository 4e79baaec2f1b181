// A component or element as QML sees it: one read-only property for each of its bindings, and the
// calls through which a screen answers.
#pragma once

#include "engine/bindable.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include <vector>

namespace shell {

class Bridge;
class Item_Model;

// The calls, which every proxy has. The properties come on top, from the proxy's shape.
class View_Calls : public QObject, public engine::Bindable::Observer {
    Q_OBJECT

public:
    // A command for the component's Try_Canvas_Click.
    Q_INVOKABLE void send(const QString& command) { report(QStringLiteral("command"), command); }
    // What the user or the layout did to an element.
    Q_INVOKABLE void report(const QString& message, const QVariant& value);
    // Names the item whose rectangle the rules get when they measure this component or element.
    Q_INVOKABLE void attach(QQuickItem* item) { _item = item; }

    [[nodiscard]] QQuickItem* Get_Item() const { return _item; }

protected:
    View_Calls(engine::Bindable& state, QObject* parent) : QObject(parent), _state(&state) {}

    engine::Bindable* _state;

private:
    QPointer<QQuickItem> _item;
};

class View_Proxy final : public View_Calls {
public:
    View_Proxy(engine::Bindable& state, Bridge& bridge);
    ~View_Proxy() override;

    void Refresh();

    // Every state with the same bindings, in the same order, shares one meta-object, so that QML
    // learns each shape once.
    [[nodiscard]] const QMetaObject* metaObject() const override { return _shape; }
    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

private:
    void On_Changed() override;
    void On_Released() override;
    void Set(std::size_t index, QVariant value);
    [[nodiscard]] QVariant To_Variant(const engine::Value& value);

    Bridge& _bridge;
    const QMetaObject* _shape;
    std::vector<QVariant> _values;
    Item_Model* _items = nullptr;
    bool _is_stale = false;
};

} // namespace shell
