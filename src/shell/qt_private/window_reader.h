// What assistive technology reads of the window itself.
#pragma once

namespace shell {

// Qt 6.4 reads a window's title for its every text, so a reader hears the frame's name a second time
// as its description. After this, the window is read with its name alone. Call it before the window
// is first read; again does nothing more.
void Read_Window_By_Name();

} // namespace shell
