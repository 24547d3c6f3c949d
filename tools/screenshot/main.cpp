// Renders a scene without a window and writes the picture as PNG: for screenshots of the docs and for comparing the
// look by eye.
#include <fmt/core.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>

#include "app/types/Types.h"
#include "engine/Engine.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/ui/UiRenderer.h"

namespace {

// Simulated time advances by this fixed step, not by the clock, so the default 30 frames make one
// second of play however slowly they draw.
constexpr float kFrameSeconds = 1.0f / 30;

// Resolves the link to the running executable, so the assets are found beside the binary whatever
// the working directory; canonical throws if the path cannot be resolved.
std::filesystem::path ShippedAssets() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"; }

}  // namespace

int main(int argc, char** argv) {
    // The software renderer returns memory to the system and asks for it again each frame unless told not to.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Each time the heap grows it takes 64 MiB more than asked, so later allocations seldom reach
    // the system.
    mallopt(M_TOP_PAD, 64 << 20);

    std::string scene = "Demo";
    std::string output = "screenshot.png";
    int frames = 30;
    int width = 540;
    int height = 960;
    int samples = engine::Renderer::kDefaultSamples;
    std::vector<std::string> extraAssets;
    CLI::App options{"Renders a scene offscreen and writes it as PNG"};
    options.add_option("scene", scene, "address of the scene under assets/scenes");
    options.add_option("-o,--output", output, "the PNG to write");
    options.add_option("-f,--frames", frames, "frames to run before the picture");
    options.add_option("--width", width);
    options.add_option("--height", height);
    options.add_option("--samples", samples, "multisampling; 0 for none");
    options.add_option("--assets", extraAssets, "asset folders laid over the shipped ones");
    CLI11_PARSE(options, argc, argv);

    std::string why;
    // Declared outside the block below, so the context outlives the renderers, which are destroyed
    // at the end of that block.
    auto context = engine::OffscreenContext::Create(&why);
    if (!context) {
        fmt::print(stderr, "no OpenGL ES 3.0 context: {}\n", why);
        return 1;
    }
    engine::ApplicationSettings settings;
    settings.productName = "screenshot";
    // The extra folders go in first, in command-line order, ahead of the shipped one.
    settings.assetFolders.assign(extraAssets.begin(), extraAssets.end());
    settings.assetFolders.push_back(ShippedAssets());
    // The same width and height go to DrawFrame and SaveScreenshot; keep the three in step.
    settings.screenSize = {float(width), float(height)};
    int status = 0;
    {
        engine::Application application(settings);
        AddAllTypes(engine::Service<engine::TypeRegistry>());
        engine::UiRenderer interface;
        engine::Renderer renderer;
        // The lambda holds a reference to interface, which must therefore be declared before
        // renderer to outlive it.
        renderer.SetOverlay([&interface](engine::Vec2 drawableSize) { interface.Draw(drawableSize); });
        renderer.SetSamples(samples);
        engine::Task<> load = engine::Scenes::Load(scene);
        std::vector<double> drawTimes;
        for (int frame = 0; frame < frames; ++frame) {
            application.RunFrame(kFrameSeconds);
            const auto start = std::chrono::steady_clock::now();
            renderer.DrawFrame({float(width), float(height)});
            // GL may queue commands and return early; waiting here makes the measured time cover
            // the drawing itself.
            glFinish();
            drawTimes.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // The first frames bake the shadow and upload the models.
        if (drawTimes.size() > 2) drawTimes.erase(drawTimes.begin(), drawTimes.begin() + 2);
        std::sort(drawTimes.begin(), drawTimes.end());
        // Of 30 frames 28 remain, and index 14 is the upper of the two middle times. Zero frames
        // print no median.
        if (!drawTimes.empty()) fmt::print("drawing: median {:.1f} ms a frame\n", drawTimes[drawTimes.size() / 2]);
        // A logged error decides the test first, so SaveScreenshot is then not called and the exit
        // status is 1.
        if (engine::Log::ErrorCount() > 0 || !renderer.SaveScreenshot(output, {float(width), float(height)}))
            status = 1;
        const engine::RenderStats& stats = renderer.Stats();
        fmt::print("{}: {} draws, {} triangles, {} models ({} culled), {} particles\n", output, stats.drawCalls,
                   stats.triangles, stats.instances, stats.culled, stats.particles);
    }
    return status;
}
