#pragma once

#include <string>
#include <string_view>

/// Place and item ids carry meaning in their words ("parking", "barman"): these read them whatever their case.
namespace IdWords {

std::string Lower(std::string_view id);
/// The lower-case id contains `word`, which is written in lower case.
bool Has(std::string_view id, std::string_view word);

}  // namespace IdWords
