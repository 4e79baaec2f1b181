/*
 * Paints antialiased lines with a pen kept within the item; a subclass forwards its own property's
 * signal to changed, which schedules the repaint.
 */
#include "shell/qml/strokes.h"

#include <QPainter>

namespace shell {

Stroke::Stroke(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &Stroke::changed, this, [this] { update(); });
}

QRectF Stroke::Prepare(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_color, _thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal inset = _thickness / 2;
    return boundingRect().adjusted(inset, inset, -inset, -inset);
}

Arc::Arc(QQuickItem* parent) : Stroke(parent) {
    connect(this, &Arc::shareChanged, this, &Stroke::changed);
}

void Arc::paint(QPainter* painter) {
    constexpr int full_turn = 360 * 16;
    const QRectF bounds = Prepare(*painter);
    if (_share >= 1) {
        painter->drawEllipse(bounds);
    } else if (_share > 0) {
        // Qt counts sixteenths of a degree counterclockwise from three o'clock, so 1440 is the top
        // and a negative span runs clockwise: a share of 0.25 spans -1440 and ends at three
        // o'clock.
        painter->drawArc(bounds, full_turn / 4, -qRound(_share * full_turn));
    }
}

Polyline::Polyline(QQuickItem* parent) : Stroke(parent) {
    connect(this, &Polyline::pointsChanged, this, &Stroke::changed);
}

void Polyline::paint(QPainter* painter) {
    const QRectF bounds = Prepare(*painter);
    QPolygonF line;
    // A last x without its y is left out. The y is negated because the painter's y grows
    // downwards.
    for (qsizetype i = 0; i + 1 < _points.size(); i += 2) {
        line << bounds.bottomLeft() + QPointF(_points.at(i) * bounds.width(), -_points.at(i + 1) * bounds.height());
    }
    painter->drawPolyline(line);
}

} // namespace shell
