#include "shell/qml/drawing.h"

#include "engine/world.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/qml/shell.h"

#include <QPainter>
#include <QSvgRenderer>

namespace shell {
namespace {

void Paint(QPainter& painter, const platform::Package& package, const QString& sprite, const QRectF& bounds) {
    const auto source = package.Read_Picture(sprite.toStdString());
    if (!source) {
        return;
    }
    QSvgRenderer renderer(QByteArray::fromRawData(source->data(), std::ssize(*source)));
    QRectF fitted({}, renderer.viewBoxF().size().scaled(bounds.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(bounds.center());
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, fitted);
}

} // namespace

QImage Render_Drawing(const platform::Package& package, const QString& sprite, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Paint(painter, package, sprite, image.rect());
    return image;
}

Drawing::Drawing(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &Drawing::tintChanged, this, [this] { update(); });
}

void Drawing::setSprite(const QString& sprite) {
    if (_sprite != sprite) {
        _sprite = sprite;
        update();
        emit spriteChanged();
    }
}

void Drawing::paint(QPainter* painter) {
    Paint(*painter, *_package, _sprite, boundingRect());
    if (_tint.isValid()) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter->fillRect(boundingRect(), _tint);
    }
}

void Drawing::componentComplete() {
    QQuickPaintedItem::componentComplete();
    _package = &Shell::Of(*qmlEngine(this)).Get_World().Get_Platform().package;
}

} // namespace shell
