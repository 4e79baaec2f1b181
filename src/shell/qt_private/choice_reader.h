// What assistive technology reads of a dropdown: the choice it shows, as its value, and its open list within it.
#pragma once

class QObject;
class QQuickItem;

namespace shell {

// Qt 6.4 gives a dropdown no value that a reader can read: neither text nor a value of its own. After
// this, a dropdown offers the choice it shows as its text, where a reader looks for a combo box's value,
// and holds its list as a child of its own. Call it before the first screen is built; again does nothing more.
void Read_Dropdown_Choices();

// Qt 6.4 puts a dropdown's list in the window's overlay, above every page, and reads it there: a reader took
// the open list for a dialog of its own outside the page, and the return to the dropdown as coming into the
// page afresh, whose name it said again. What the item that holds the list there holds is read as the
// dropdown's own, and the holder, which the window still lists, as out of sight and empty. This answers the
// dropdown whose list `object` holds, and null for any other object. Where Qt reads a popup as within its
// parent, this goes.
QQuickItem* Dropdown_Holding(const QObject* object);

} // namespace shell
