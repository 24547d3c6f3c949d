/*
 * Turns a source's member name into its lower-case label: Tips_Vip gives "tips_vip".
 */
#include "characters/money/MoneySourceTarget.h"

#include <cctype>

std::string PlaceLabel(MoneySourceTarget source) {
    std::string label(engine::EnumName(source));
    for (char& letter : label) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return label;
}
