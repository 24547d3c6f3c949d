/*
 * Searches ids for words by lowering a copy of the id.
 */
#include "core/data/IdWords.h"

#include <algorithm>
#include <cctype>

namespace IdWords {

std::string Lower(std::string_view id) {
    std::string lower(id);
    // Taken as unsigned char, because std::tolower is undefined for most negative values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool Has(std::string_view id, std::string_view word) { return Lower(id).find(word) != std::string::npos; }

}  // namespace IdWords
