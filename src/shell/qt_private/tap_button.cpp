#include "shell/qt_private/tap_button.h"

namespace shell {

TapButton::TapButton(QQuickItem* parent) : QQuickAbstractButton(parent) {}

void TapButton::setHeardAs(int role) {
    if (role == _heard_as) {
        return;
    }
    _heard_as = role;
    // Once it is complete, Qt hands the role to Accessible only as assistive technology comes on.
    if (isComponentComplete() && QAccessible::isActive()) {
        accessibilityActiveChanged(true);
    }
    emit heardAsChanged();
}

QAccessible::Role TapButton::accessibleRole() const {
    return _heard_as == QAccessible::NoRole ? QQuickAbstractButton::accessibleRole()
                                            : static_cast<QAccessible::Role>(_heard_as);
}

void TapButton::nextCheckState() {}

} // namespace shell
