// What assistive technology reads of a dropdown: the choice it shows, as its value.
#pragma once

namespace shell {

// Qt 6.4 gives a dropdown no value that a reader can read: neither text nor a value of its own. After
// this, a dropdown offers the choice it shows as its text, where a reader looks for a combo box's value.
// Call it before the first screen is built; again does nothing more.
void Read_Dropdown_Choices();

} // namespace shell
