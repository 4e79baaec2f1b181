// What assistive technology reads of an answer scale whose positions are worded: the positions, not a share.
#pragma once

namespace shell {

// Qt 6.4 reads a slider's value as a number between its `from` and `to`, and has no way to give a reader
// the text of a value: a scale of five positions is heard as 0.5, 0.75. After this, an item whose
// `valueWords` says its value in words, while it does, is read as the position it is at, from 1 to its
// `positions`, which is what a reader says as it moves; the words stand in its name. Otherwise it is read
// as before. Call it before the first screen is built, after Read_Progress_Values; again does nothing.
void Read_Worded_Scales();

} // namespace shell
