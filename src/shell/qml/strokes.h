// Smooth lines with round ends, which the software renderer cannot make from rectangles.
#pragma once

#include <QColor>
#include <QPen>
#include <QQuickPaintedItem>

namespace shell {

class Stroke : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
    Q_PROPERTY(qreal thickness MEMBER _thickness NOTIFY changed)

public:
    explicit Stroke(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    // Gives the painter the pen, and answers the rectangle within which a line stays inside the item.
    QRectF Prepare(QPainter& painter) const;

private:
    QColor _color;
    qreal _thickness = 1;
};

// A share of a circle, clockwise from the top. Without its namespace, qmllint would not find the base class.
class Arc : public shell::Stroke {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal share MEMBER _share NOTIFY shareChanged)

public:
    explicit Arc(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void shareChanged();

private:
    qreal _share = 1;
};

// A line through points given as x, y, x, y ...: shares of the item, from its bottom left.
class Polyline : public shell::Stroke {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> points MEMBER _points NOTIFY pointsChanged)

public:
    explicit Polyline(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void pointsChanged();

private:
    QList<qreal> _points;
};

} // namespace shell
