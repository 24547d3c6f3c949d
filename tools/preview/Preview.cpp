#include "preview/Preview.h"

#include <fmt/format.h>

#include <cmath>

#include "app/Game.h"
#include "app/GamePicture.h"
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/gl/OffscreenContext.h"

namespace preview {

namespace {

constexpr float kFrame = 1.0f / 30;
/// Loads that a template starts finish on the next frame, and the picture waits for them.
constexpr int kSettleFrames = 2;

}  // namespace

bool Render(const Request& request, const std::filesystem::path& file, std::string& why,
            const std::vector<std::filesystem::path>& extraAssetFolders) {
    const std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::Create(&why);
    if (!context) return false;
    engine::ApplicationSettings settings{.productName = "preview", .assetFolders = extraAssetFolders};
    settings.assetFolders.push_back(app::Game::ShippedAssets());
    settings.screenSize = request.size;
    engine::Application application(std::move(settings));
    AddAllTypes(engine::Service<engine::TypeRegistry>());
    const int errorsBefore = engine::Log::ErrorCount();
    bool saved = false;
    {
        app::GamePicture picture;
        try {
            PreviewStage stage(request);
            const int frames = kSettleFrames + static_cast<int>(std::lround(request.time / kFrame));
            for (int frame = 0; frame < frames; ++frame) application.RunFrame(kFrame);
            // The frames above may have moved the figure; the clip's pose is the one asked for.
            stage.Pose(request.time);
            saved = picture.Save(file, request.size);
            if (!saved) why = fmt::format("cannot write {}", file.string());
        } catch (const std::exception& error) {
            why = error.what();
        }
    }
    if (saved && engine::Log::ErrorCount() > errorsBefore) {
        why = "errors were logged";
        return false;
    }
    return saved;
}

}  // namespace preview
