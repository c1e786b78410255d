/*
 * Puts the given sprite name and the upper-cased element name into whichever links are set.
 */
#include "game/ui/new_element_panel.h"

#include "game/ui/upper_case_name.h"

namespace game {

void NewElementPanel::Initiate(const std::string& element, const std::string& elementName) {
    if (image) image->sprite = element;
    if (nameText) nameText->text = UpperCaseName(elementName);
}

}  // namespace game
