// Paints all the confetti of one generator in a single pass.
#pragma once

#include <QQuickPaintedItem>

namespace shell {

class ShapeField : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The list that Specific_UI_Shape_Generator publishes.
    Q_PROPERTY(QList<qreal> shapes MEMBER _shapes NOTIFY shapesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY shapesChanged)

public:
    explicit ShapeField(QQuickItem* parent = nullptr);

    [[nodiscard]] bool empty() const { return _shapes.isEmpty(); }
    void paint(QPainter* painter) override;

signals:
    void shapesChanged();

private:
    QList<qreal> _shapes;
};

} // namespace shell
