// What assistive technology reads of any item: Qt's own reader, with a place on the screen at all times.
#pragma once

namespace shell {

// After this, every item that a reader meets and no other reader of ours takes is read by an Item_Reader
// (accessible_item.h). Call it before the first screen is built, before the other readers are installed;
// again does nothing more.
void Read_Items_In_Place();

} // namespace shell
