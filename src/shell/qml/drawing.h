// One of the packaged drawings, as large as fits and centred. It can show nothing else: the path is
// looked up in the package, never on disk or on the network.
#pragma once

#include <QQuickItem>

namespace platform {
class Package;
}

namespace shell {

// Transparent when the package has no such drawing.
[[nodiscard]] QImage Render_Drawing(const platform::Package& package, const QString& sprite, QSize size);

// Drawn once for each size and look, into a single picture that the window shows as it is.
class Drawing : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite READ sprite WRITE setSprite NOTIFY spriteChanged)
    Q_PROPERTY(bool grey READ grey WRITE setGrey NOTIFY greyChanged)
    // When set, the drawing becomes a silhouette in this colour.
    Q_PROPERTY(QColor tint MEMBER _tint NOTIFY tintChanged)

public:
    explicit Drawing(QQuickItem* parent = nullptr);

    [[nodiscard]] QString sprite() const { return _sprite; }
    void setSprite(const QString& sprite);
    [[nodiscard]] bool grey() const { return _grey; }
    void setGrey(bool grey);

signals:
    void spriteChanged();
    void greyChanged();
    void tintChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* data) override;
    void Redraw();
    [[nodiscard]] QImage Render(QSize pixels) const;

    const platform::Package* _package = nullptr;
    QString _sprite;
    bool _grey = false;
    QColor _tint;
    // The picture's look changed since the node last took it.
    bool _is_stale = true;
};

} // namespace shell
