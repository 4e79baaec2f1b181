// What assistive technology reads of a progress bar: its value, from its least to its most.
#pragma once

namespace shell {

// Qt 6.4 reads the value of a slider, a spin box, a dial and a scroll bar, but of no progress bar.
// After this, an item heard as a progress bar whose `value`, `from` and `to` say how far it has come
// is read with them, and its text is its name with its share in percent. Call it before the first
// screen is built; again does nothing. Where Qt reads a progress bar's value itself, this goes.
void Read_Progress_Values();

} // namespace shell
