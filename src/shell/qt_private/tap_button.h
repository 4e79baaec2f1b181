// The button that every tappable control builds on: Qt's own, heard as the role that it is given.
#pragma once

#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

namespace shell {

// Qt 6.4 tells assistive technology a control's role from its C++ class alone, whatever its
// Accessible.role says: a button as a push button, a checkable one as a check box. This one is heard
// as `heardAs`, so that one tap behaviour serves a push button, a check box, a radio button and a tab.
// From Qt 6.5.1 a control is heard as its Accessible.role: then Tap can build on AbstractButton, say
// its role there, and this class goes.
//
// A press of a checkable one leaves its state as it is: the rules change it, if they do, as the press's command
// reaches them. Qt's own button turns itself over first, so a reader heard the state change three times: as Qt
// turned it, as it was put back, and as the rules set it.
class TapButton : public QQuickAbstractButton {
    Q_OBJECT
    QML_ELEMENT
    // An Accessible role; none leaves the role to Qt.
    Q_PROPERTY(int heardAs READ heardAs WRITE setHeardAs NOTIFY heardAsChanged)

public:
    explicit TapButton(QQuickItem* parent = nullptr);

    [[nodiscard]] int heardAs() const { return _heard_as; }
    void setHeardAs(int role);

signals:
    void heardAsChanged();

protected:
    [[nodiscard]] QAccessible::Role accessibleRole() const override;
    void nextCheckState() override;

private:
    int _heard_as = QAccessible::NoRole;
};

} // namespace shell
