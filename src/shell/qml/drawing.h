// One of the packaged drawings, as large as fits and centred. It can show nothing else: the path is
// looked up in the package, never on disk or on the network.
#pragma once

#include <QQuickPaintedItem>

namespace platform {
class Package;
}

namespace shell {

// Transparent when the package has no such drawing.
[[nodiscard]] QImage Render_Drawing(const platform::Package& package, const QString& sprite, QSize size);

class Drawing : public QQuickPaintedItem {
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

    void paint(QPainter* painter) override;

signals:
    void spriteChanged();
    void greyChanged();
    void tintChanged();

private:
    void componentComplete() override;

    const platform::Package* _package = nullptr;
    QString _sprite;
    bool _grey = false;
    QColor _tint;
};

} // namespace shell
