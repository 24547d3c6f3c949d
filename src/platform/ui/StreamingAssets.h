#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QV::UI {

/// The files a distribution may change without a rebuild, and the names those files give for other files. A name
/// that a setting or a file supplies can lead nowhere but into its own folder.
namespace StreamingAssets {
inline constexpr std::string_view kFolder = "streaming";

/// A bare file name: not empty, no folder separators, not "." or "..", no drive or control characters.
bool IsPlainFileName(std::string_view name);
/// The text of a file of the streaming assets; none when it is missing or its name is not a plain file name.
std::optional<std::string> ReadText(std::string_view fileName);
}  // namespace StreamingAssets

}  // namespace QV::UI
