/*
 * Checks that a name is a bare file name before joining it to the streaming folder for reading.
 */
#include "platform/ui/StreamingAssets.h"

#include <algorithm>

#include "engine/assets/Asset.h"

namespace QV::UI {

bool StreamingAssets::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::ranges::none_of(name, [](char c) {
        // Unsigned, as a signed char would put the bytes of non-ASCII letters below 0x20 and
        // refuse them.
        const auto code = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || code < 0x20 || code == 0x7F;
    });
}

std::optional<std::string> StreamingAssets::ReadText(std::string_view fileName) {
    if (!IsPlainFileName(fileName)) return std::nullopt;
    return engine::AssetFiles::ReadText(std::string(kFolder) + "/" + std::string(fileName));
}

}  // namespace QV::UI
