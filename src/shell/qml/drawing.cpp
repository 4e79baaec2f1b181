/*
 * Renders packaged SVG drawings into images and shows them as textures in the scene graph. A new
 * sprite, grey, tint or size only marks the picture stale and asks for an update; the next
 * updatePaintNode then renders it once, however many changes came before. Nothing is drawn until
 * componentComplete has fetched the package from the engine's Shell.
 */
#include "shell/qml/drawing.h"

#include "engine/world.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/qml/shell.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>

#include <span>

namespace shell {
namespace {

// Needs 32-bit pixels, whose rows have no padding, so that one span covers the image. Grey is a
// weighted mean of the channels, so it cannot exceed the alpha of a premultiplied pixel:
// half-transparent red (128, 0, 0, 128) becomes (44, 44, 44, 128).
QImage Without_Colour(QImage image) {
    const auto pixels = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), pixels)) {
        pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
    }
    return image;
}

} // namespace

QImage Render_Drawing(const platform::Package& package, const QString& sprite, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const auto source = package.Read_Picture(sprite.toStdString());
    if (!source) {
        return image;
    }
    // The bytes are not copied, so the source has to outlive the renderer.
    QSvgRenderer renderer(QByteArray::fromRawData(source->data(), std::ssize(*source)));
    // A view box of 100 by 50 in an image of 40 by 40 becomes 40 by 20, and centring then puts its
    // top at 10.
    QRectF fitted({}, renderer.viewBoxF().size().scaled(QSizeF(size), Qt::KeepAspectRatio));
    fitted.moveCenter(QRectF(image.rect()).center());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, fitted);
    return image;
}

Drawing::Drawing(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph does not call updatePaintNode.
    setFlag(ItemHasContents);
    // The tint is a MEMBER property without a setter of its own, so its signal triggers the
    // redraw.
    connect(this, &Drawing::tintChanged, this, &Drawing::Redraw);
}

void Drawing::setSprite(const QString& sprite) {
    if (_sprite != sprite) {
        _sprite = sprite;
        Redraw();
        emit spriteChanged();
    }
}

void Drawing::setGrey(bool grey) {
    if (_grey != grey) {
        _grey = grey;
        Redraw();
        emit greyChanged();
    }
}

void Drawing::Redraw() {
    _is_stale = true;
    update();
}

void Drawing::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) {
    QQuickItem::geometryChange(new_geometry, old_geometry);
    // A move alone keeps the picture, as only a new size needs other pixels.
    if (new_geometry.size() != old_geometry.size()) {
        Redraw();
    }
}

QImage Drawing::Render(QSize pixels) const {
    QImage image = Render_Drawing(*_package, _sprite, pixels);
    if (_grey) {
        image = Without_Colour(std::move(image));
    }
    if (_tint.isValid()) {
        QPainter painter(&image);
        // SourceIn keeps the alpha of the image and takes the colour from the tint, so grey makes
        // no difference while a tint is set.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), _tint);
    }
    return image;
}

// Painting an item of its own would keep two copies of its pixels with some backends, and draw the
// drawing again for every repaint; a picture node keeps one, made only when the look changes.
QSGNode* Drawing::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<QSGImageNode*>(old_node);
    // In device pixels, for a sharp picture: an item of 24 by 24 at a ratio of 1.5 gets 36 by 36.
    const QSize pixels = (size() * window()->effectiveDevicePixelRatio()).toSize();
    if (!_package || _sprite.isEmpty() || pixels.isEmpty()) {
        delete node;
        _is_stale = true;
        return nullptr;
    }
    // A new look gets a new node, which takes its picture along when it goes.
    if (const bool is_stale = std::exchange(_is_stale, false); !node || is_stale) {
        delete node;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setTexture(window()->createTextureFromImage(Render(pixels)));
    }
    node->setRect(boundingRect());
    // The target above is in item units, this source in the texture's own pixels.
    node->setSourceRect(QRectF({}, node->texture()->textureSize()));
    return node;
}

void Drawing::componentComplete() {
    QQuickItem::componentComplete();
    _package = &Shell::Of(*qmlEngine(this)).Get_Package();
    // Updates before this point had no package and drew nothing.
    Redraw();
}

} // namespace shell
