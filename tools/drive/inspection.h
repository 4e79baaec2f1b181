// Reads a tree of Qt Quick items the way a person would: what it says, what can be tapped, and
// what does not fit.
#pragma once

#include <QQuickItem>

#include <functional>
#include <vector>

namespace drive {

using Items = std::vector<QQuickItem*>;

// The items at and below the root that are drawn or only scrolled away, in layout order.
[[nodiscard]] Items Shown_Items(QQuickItem* root, const std::function<bool(const QQuickItem&)>& wanted);
[[nodiscard]] Items Shown_Controls(QQuickItem* root, std::initializer_list<const char*> class_names);
[[nodiscard]] Items Targets_In(QQuickItem* root);

[[nodiscard]] QStringList Texts_In(QQuickItem* root);
// All the text inside a target, or else its accessible name.
[[nodiscard]] QString Text_Of_Target(QQuickItem& target);
[[nodiscard]] QStringList Cut_Off_Texts_In(QQuickItem* root);

[[nodiscard]] QRectF Scene_Rect(const QQuickItem& item);
// The item that a press at this point of the window would reach first.
[[nodiscard]] QQuickItem* Item_Under(QQuickItem& root, QPointF point);
[[nodiscard]] bool Is_Scroll_View(const QQuickItem& item);
void Scroll_Into_View(QQuickItem& item);
// 0 is the top, 1 the bottom.
void Scroll_To_Share(QQuickItem& scroll_view, double share);

} // namespace drive
