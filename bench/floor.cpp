// The least that a Qt Quick window of the app's size can cost: one text, one field and one button
// of Qt Quick's own items, drawn the way the app draws. The app's start and memory are measured
// against this program's.
#include "shell/frame_report.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {

constexpr const char* screen = R"(
import QtQuick

Window {
    width: 390
    height: 844
    visible: true

    Column {
        anchors.centerIn: parent
        spacing: 16

        Text { text: "Ten minutes, just the two of you" }
        Rectangle {
            width: 240
            height: 40
            border.width: 1
            TextInput { anchors.fill: parent; anchors.margins: 8; text: "Maya" }
        }
        Rectangle {
            width: 240
            height: 40
            radius: 20
            color: "steelblue"
            Text { anchors.centerIn: parent; text: "Next"; color: "white" }
            TapHandler {}
        }
    }
}
)";

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(screen, QUrl());
    const std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        qFatal("%s", qPrintable(component.errorString()));
    }
    const auto report = shell::Frame_Report::From_Environment(*window, [] { return std::string("Floor"); });
    return QGuiApplication::exec();
}
