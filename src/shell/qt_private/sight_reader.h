// What assistive technology is told as an object comes into sight or leaves it.
#pragma once

class QObject;

namespace shell {

// Qt 6.4 tells a reader only that an item is showing or no longer is, while readers keep whether it
// is visible from what they were told before, and so go on reading what has gone and passing over
// what came back. After this, each such change is told as both. Call it before the first screen is
// built; again does nothing more. A change of selection, which Qt 6.4 tells no reader either, is told too,
// and a new name or description with its text, where Qt 6.4 sends the object's path in its place.
// A handler of events installed before this one gets every event still, in place of Qt's bridge; one
// installed after that hands its events on stays installed.
void Tell_Readers_Of_Sight();

// Qt 6.4 tells a reader of each object that comes, and of none that goes: readers keep what they were told of each
// object's children, and so read objects that have gone and miss those that took their place. After
// Tell_Readers_Of_Sight, an object that goes or moves to another parent is told as leaving the one it had. A
// change that moves what an object holds, as a cover does, calls this with the object: it and the objects it
// holds are placed again once the change has settled.
void Tell_Readers_Of_Places(QObject* object);

} // namespace shell
