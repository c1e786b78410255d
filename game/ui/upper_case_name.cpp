/*
 * Copies the name and shifts each a-z byte to its capital; other bytes stay.
 */
#include "game/ui/upper_case_name.h"

namespace game {

std::string UpperCaseName(std::string_view name) {
    std::string upper(name);
    for (char& letter : upper) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return upper;
}

}  // namespace game
