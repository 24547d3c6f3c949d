#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "preview/PreviewStage.h"

namespace preview {

/// Draws the asset alone, off screen, and writes the picture; false, with the reason in `why`, when it cannot or
/// when anything logged an error meanwhile. Makes an application of its own, so none may be running.
bool Render(const Request& request, const std::filesystem::path& file, std::string& why,
            const std::vector<std::filesystem::path>& extraAssetFolders = {});

}  // namespace preview
