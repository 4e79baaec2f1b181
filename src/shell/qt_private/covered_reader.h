// What assistive technology reads of a screen that a modal one above covers: nothing of its content.
#pragma once

namespace shell {

// Qt 6.4 hides no item's children from a reader: an ignored item only hands them to its parent. After
// this, a page whose `hiddenFromReader` is true is read as one hidden object with no children, and a
// reader is told as it goes and as it comes back. Call it before the first screen is built; again does
// nothing more. Where Qt can take a whole branch out of the reader's tree, this goes.
void Hide_Covered_Screens();

} // namespace shell
