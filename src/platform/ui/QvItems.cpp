/*
 * Reads the first loose argument as text; only a stored std::string counts, not a string literal.
 */
#include "platform/ui/QvItems.h"

namespace QV::UI {

std::optional<std::string> QvItems::TextArg(const ShowArgs& args) {
    if (args.empty()) return std::nullopt;
    if (const auto* text = std::any_cast<std::string>(&args.front())) return *text;
    return std::nullopt;
}

}  // namespace QV::UI
