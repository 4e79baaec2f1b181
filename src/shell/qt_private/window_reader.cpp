#include "shell/qt_private/window_reader.h"

#include <QtQuick/QQuickWindow>
#include <QtQuick/private/qaccessiblequickview_p.h>

namespace shell {
namespace {

// Qt's own reader of a window, which has no description: the title is its name.
class Window_Reader : public QAccessibleQuickWindow {
public:
    using QAccessibleQuickWindow::QAccessibleQuickWindow;

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? QAccessibleQuickWindow::text(type) : QString();
    }
};

QAccessibleInterface* Make_Reader(const QString& /*class_name*/, QObject* object) {
    auto* window = qobject_cast<QQuickWindow*>(object);
    return window ? new Window_Reader(window) : nullptr;
}

} // namespace

void Read_Window_By_Name() {
    QAccessible::installFactory(&Make_Reader);
}

} // namespace shell
