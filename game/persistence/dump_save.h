#pragma once

#include <ostream>

namespace game {

// Prints the save as it is in the device store, one "key<TAB>text" line per key, in the order
// the save data declares its entries. Keys the store does not hold are left out (a key cleared
// by a reset holds the empty text and is printed); an unreadable text that was set aside under
// "<key>.corrupt" follows its key. Nothing is loaded or written.
void DumpSave(std::ostream& out);

}  // namespace game
