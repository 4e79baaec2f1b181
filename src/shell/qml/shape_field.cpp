/*
 * Paints many small shapes from one flat list of numbers, in which each run of eleven describes
 * one shape. Runs are painted in order, so later shapes lie over earlier ones, and a changed list
 * repaints the item.
 */
#include "shell/qml/shape_field.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace shell {
namespace {

// The order is the layout of a run, and Count, being last, is its length.
enum Number { Sprite, Spawn_X, Spawn_Y, Moved_X, Moved_Y, Scale, Angle, Red, Green, Blue, Alpha, Count };

// About 12 units across and centred, in the order of Shape_Sprite.
std::array<QPainterPath, 4> Make_Outlines() {
    QPainterPath dot;
    dot.addEllipse({0, 0}, 4, 4);

    QPainterPath strip;
    strip.addRect(-6, -2.5, 12, 5);

    QPainterPath heart({0, 6});
    heart.cubicTo(-11, -1.5, -4, -9, 0, -3);
    heart.cubicTo(4, -9, 11, -1.5, 0, 6);

    QPainterPath spark({0, -7});
    for (const QPointF tip : {QPointF(7, 0), QPointF(0, 7), QPointF(-7, 0), QPointF(0, -7)}) {
        // The control point lies near the centre, which pulls the edge inwards: from (0, -7) to
        // (7, 0) it is (1, -1).
        spark.quadTo((spark.currentPosition() + tip) / 7, tip);
    }
    return {dot, strip, heart, spark};
}

} // namespace

ShapeField::ShapeField(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &ShapeField::shapesChanged, this, [this] { update(); });
}

void ShapeField::paint(QPainter* painter) {
    const auto outlines = Make_Outlines();
    const QTransform base = painter->transform();
    painter->setRenderHint(QPainter::Antialiasing);
    // An incomplete run at the end is left out: 25 numbers give two shapes.
    for (qsizetype first = 0; first + Count <= _shapes.size(); first += Count) {
        const auto shape = [&](Number number) { return _shapes.at(first + number); };
        QTransform place = base;
        // Spawn is a fraction of the item's size, Moved a distance in its units: 0.5 and 10 in a
        // width of 200 give 110.
        place.translate(shape(Spawn_X) * width() + shape(Moved_X), shape(Spawn_Y) * height() + shape(Moved_Y));
        painter->setTransform(place.rotate(shape(Angle)).scale(shape(Scale), shape(Scale)));
        const auto channel = [&](Number number) { return static_cast<float>(shape(number)); };
        painter->fillPath(outlines.at(static_cast<std::size_t>(shape(Sprite))),
                          QColor::fromRgbF(channel(Red), channel(Green), channel(Blue), channel(Alpha)));
    }
}

} // namespace shell
