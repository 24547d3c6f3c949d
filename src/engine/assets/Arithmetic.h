#pragma once

#include <string_view>

#include "engine/assets/Node.h"

namespace engine::detail {

/// The value of a text like "= (8 - 2) / 2": numbers, + - * /, unary minus and parentheses. Faults name `source`.
double EvaluateArithmetic(std::string_view expression, const Node& source);

}  // namespace engine::detail
