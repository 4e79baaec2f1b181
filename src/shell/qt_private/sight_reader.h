// What assistive technology is told as an object comes into sight or leaves it.
#pragma once

namespace shell {

// Qt 6.4 tells a reader only that an item is showing or no longer is, while readers keep whether it
// is visible from what they were told before, and so go on reading what has gone and passing over
// what came back. After this, each such change is told as both. Call it before the first screen is
// built; again does nothing more. A change of selection, which Qt 6.4 tells no reader either, is told too,
// and a new name or description with its text, where Qt 6.4 sends the object's path in its place.
// A handler of events installed before this one gets every event still, in place of Qt's bridge; one
// installed after that hands its events on stays installed.
void Tell_Readers_Of_Sight();

} // namespace shell
