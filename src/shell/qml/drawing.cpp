#include "shell/qml/drawing.h"

#include "engine/world.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/qml/shell.h"

#include <QPainter>
#include <QSvgRenderer>

#include <span>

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

QImage Without_Colour(QImage image) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.width() * image.height())) {
        pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
    }
    return image;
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

void Drawing::setGrey(bool grey) {
    if (_grey != grey) {
        _grey = grey;
        update();
        emit greyChanged();
    }
}

void Drawing::paint(QPainter* painter) {
    if (_grey) {
        const QSize pixels = painter->deviceTransform().mapRect(boundingRect()).size().toSize();
        painter->drawImage(boundingRect(), Without_Colour(Render_Drawing(*_package, _sprite, pixels)));
    } else {
        Paint(*painter, *_package, _sprite, boundingRect());
    }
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
