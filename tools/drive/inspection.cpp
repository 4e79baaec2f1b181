/*
 * Walks a tree of Qt Quick items and measures it, so that a driver can read a screen and aim
 * events at it. Collect gathers what is shown, and the other searches reach it through Shown_Items
 * with a test of their own. The cut-off check compares a label with its own box and then with
 * whatever confines it, where content that can be scrolled to still counts as reachable. Scrolling
 * writes the view's position properties directly. Nothing is kept between calls, and the results
 * point into the live tree, so they hold only while those items exist.
 */
#include "drive/inspection.h"

#include <QFont>
#include <QTextDocumentFragment>

namespace drive {
namespace {

// Rounding, and letters that overhang their box.
constexpr double tolerance = 1.5;

double Number(const QQuickItem& item, const char* property) {
    return item.property(property).toDouble();
}

// Icons drawn with the Material Icons font are texts to Qt as well; leaving them out keeps them
// from being read or measured as words.
bool Is_Label(const QQuickItem& item) {
    return item.inherits("QQuickText") && item.property("font").value<QFont>().family() != u"Material Icons";
}

bool Is_Text(const QQuickItem& item) {
    return Is_Label(item) || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

QString Text_Of(const QQuickItem& item) {
    const QString text = item.property("text").toString();
    // Every format but PlainText goes through the HTML reader, which drops the tags; what an input
    // holds is returned as it stands.
    const bool is_markup = Is_Label(item) && item.property("textFormat").toInt() != Qt::PlainText;
    return is_markup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Positioners and layouts place their children in the order of the tree, but a list view adds each
// delegate where it was made: a row that a fold opens comes last. So a list's rows go by where they stand.
QList<QQuickItem*> Children_In_Layout_Order(const QQuickItem& item) {
    auto children = item.childItems();
    const QQuickItem* view = item.parentItem();
    if (view && view->inherits("QQuickItemView") && view->property("contentItem").value<QQuickItem*>() == &item) {
        const bool across = view->property("orientation").toInt() == Qt::Horizontal;
        // A vertical view sorts by y and then x, which also puts the cells of a grid in reading
        // order; ties keep the order of the tree.
        std::ranges::stable_sort(children, {}, [across](const QQuickItem* child) {
            return across ? std::pair(child->x(), child->y()) : std::pair(child->y(), child->x());
        });
    }
    return children;
}

void Collect(QQuickItem& item, const std::function<bool(const QQuickItem&)>& wanted, Items& found) {
    // Ends the whole branch: the children of an item with zero opacity are not drawn either,
    // though their own opacity may be 1.
    if (!item.isVisible() || item.opacity() == 0) {
        return;
    }
    if (wanted(item)) {
        found.push_back(&item);
    }
    for (const auto children = Children_In_Layout_Order(item); QQuickItem * child : children) {
        Collect(*child, wanted, found);
    }
}

// Whether the rectangle sticks out of the window, or of a clipping item or scroll content around it.
bool Is_Out_Of_Reach(const QQuickItem& item, const QRectF& rect) {
    // The nearest ancestor that clips, scrolls or is the root decides; those beyond it are not
    // asked.
    for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->clip() && outer->parentItem() && !Is_Scroll_View(*outer)) {
            continue;
        }
        QRectF bounds = Scene_Rect(*outer);
        if (Is_Scroll_View(*outer)) {
            // Adds the scrollable content, in the view's coordinates. With a height of 400, an
            // origin of 0, content of 1000 and contentY at 300 it spans -300 to 700, so a label
            // ending at 650 is only scrolled away.
            bounds |= outer->mapRectToScene({Number(*outer, "originX") - Number(*outer, "contentX"),
                                             Number(*outer, "originY") - Number(*outer, "contentY"),
                                             std::max(Number(*outer, "contentWidth"), 0.0),
                                             std::max(Number(*outer, "contentHeight"), 0.0)});
        }
        return !bounds.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(rect);
    }
    return false;
}

bool Is_Cut_Off(const QQuickItem& label) {
    // An elided label reports truncated; the size checks catch text that overflows its box without
    // eliding. A box 100 wide lets 101 pass and flags 102.
    return label.property("truncated").toBool() || Number(label, "contentWidth") > label.width() + tolerance ||
           Number(label, "contentHeight") > label.height() + tolerance || Is_Out_Of_Reach(label, Scene_Rect(label));
}

// The property names for one direction, so that Range and Reveal serve both.
struct Axis {
    const char* position;
    const char* origin;
    const char* content_size;
    const char* size;
};
constexpr Axis across{"contentX", "originX", "contentWidth", "width"};
constexpr Axis down{"contentY", "originY", "contentHeight", "height"};

double Range(const QQuickItem& view, const Axis& axis) {
    return std::max(Number(view, axis.content_size) - Number(view, axis.size), 0.0);
}

void Reveal(QQuickItem& view, const Axis& axis, double start, double end) {
    const double size = Number(view, axis.size);
    // Start and end count from the view's visible edge. With size 400, position 100 and an item
    // from 500 to 560, centred is 100 + (1060 - 400) / 2 = 430, which puts the item's middle at
    // 200. The clamp stops at the ends of the content, and an item in full view moves nothing.
    if (start < 0 || end > size) {
        const double centred = Number(view, axis.position) + (start + end - size) / 2;
        const double origin = Number(view, axis.origin);
        view.setProperty(axis.position, std::round(std::clamp(centred, origin, origin + Range(view, axis))));
    }
}

} // namespace

Items Shown_Items(QQuickItem* root, const std::function<bool(const QQuickItem&)>& wanted) {
    Items found;
    if (root) {
        Collect(*root, wanted, found);
    }
    return found;
}

Items Shown_Controls(QQuickItem* root, std::initializer_list<const char*> class_names) {
    return Shown_Items(root, [class_names](const QQuickItem& item) {
        return item.isEnabled() && std::ranges::any_of(class_names, [&](auto* name) { return item.inherits(name); });
    });
}

Items Targets_In(QQuickItem* root) {
    return Shown_Items(root, [](const QQuickItem& item) {
        // A card may hold a command only to hand it to its button.
        return item.isEnabled() && (item.acceptedMouseButtons() & Qt::LeftButton) &&
               !item.property("command").toString().isEmpty();
    });
}

QStringList Texts_In(QQuickItem* root) {
    QStringList texts;
    for (const QQuickItem* item : Shown_Items(root, Is_Text)) {
        texts << Text_Of(*item);
    }
    texts.removeAll(QString());
    return texts;
}

QString Text_Of_Target(QQuickItem& target) {
    const QString inside = Texts_In(&target).join(u' ');
    return inside.isEmpty() ? target.property("text").toString() : inside;
}

QStringList Cut_Off_Texts_In(QQuickItem* root) {
    QStringList problems;
    for (const QQuickItem* label : Shown_Items(root, Is_Label)) {
        if (const QString text = Text_Of(*label); !text.isEmpty() && Is_Cut_Off(*label)) {
            problems << QStringLiteral("cut off: ") + text;
        }
    }
    return problems;
}

QRectF Scene_Rect(const QQuickItem& item) {
    return item.mapRectToScene({0, 0, item.width(), item.height()});
}

QQuickItem* Item_Under(QQuickItem& root, QPointF point) {
    // A child may reach beyond its parent, so a miss here rules out the branch only if the root
    // clips.
    const bool inside = root.contains(root.mapFromScene(point));
    if (!root.isVisible() || !root.isEnabled() || (root.clip() && !inside)) {
        return nullptr;
    }
    auto children = root.childItems();
    // Among equal z the later sibling lies on top, so a stable sort walked backwards tries the
    // topmost first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* hit = Item_Under(**child, point)) {
            return hit;
        }
    }
    // A text asks for presses in case it has links, and passes the others on.
    const bool takes_presses = (root.acceptedMouseButtons() & Qt::LeftButton) && !root.inherits("QQuickText");
    return inside && takes_presses ? &root : nullptr;
}

bool Is_Scroll_View(const QQuickItem& item) {
    return item.inherits("QQuickFlickable");
}

void Scroll_Into_View(QQuickItem& item) {
    for (QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (Is_Scroll_View(*outer)) {
            QMetaObject::invokeMethod(outer, "cancelFlick");
            // Measured afresh for each view, as scrolling an inner one may just have moved the
            // item.
            const QRectF place = outer->mapRectFromScene(Scene_Rect(item));
            Reveal(*outer, across, place.left(), place.right());
            Reveal(*outer, down, place.top(), place.bottom());
        }
    }
}

void Scroll_To_Share(QQuickItem& scroll_view, double share) {
    // A running flick would go on changing contentY. With content 1000, height 400 and origin 0, a
    // share of 0.5 then gives 300.
    QMetaObject::invokeMethod(&scroll_view, "cancelFlick");
    scroll_view.setProperty(down.position,
                            std::round(Number(scroll_view, down.origin) + share * Range(scroll_view, down)));
}

} // namespace drive
