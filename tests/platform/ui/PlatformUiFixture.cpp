/*
 * Sets up a sandbox with its own publisher settings and turns taps, key presses and log queries
 * into single calls. Start() comes first, because it creates the sandbox that the others use.
 * MakeRoot() or MakeOnCanvas() then sets the root from which At() and Tap() resolve their paths.
 */
#include "platform/ui/PlatformUiFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/types/Types.h"
#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "platform/SDKManager.h"
#include "sdk/CallLog.h"
#include "sdk/Publisher.h"

void PlatformUiFixture::Start(std::string_view settings, const Sandbox::Files& files, bool withFacade) {
    sandbox.emplace(files);
    sandbox->App().SetScreenSize({540, 960});
    AddPlatformTypes(sandbox->Types());
    settingsFolder.Write("publisher.json", settings);
    sdk::Publisher::UseSettingsFile(settingsFolder.Path() / "publisher.json");
    // Added last, when the screen size, the types and the settings file are in place. Tests whose
    // scene has its own SDKManager pass false.
    if (withFacade) engine::Object::Create("SDKManager").Add<QV::SDKManager>();
}

engine::Object& PlatformUiFixture::MakeRoot() {
    engine::Object& made = engine::Template("platform/PlatformUi").Instantiate();
    root = engine::Ref<engine::Object>(made);
    RunFrames();
    return made;
}

engine::Object& PlatformUiFixture::MakeOnCanvas(const std::string& address) {
    engine::Object& canvas = sandbox->Spawn("Canvas: {}");
    // The root is the canvas and not the object made on it, so paths begin with the template's
    // name, as in ExitGame/Panel/Close.
    root = engine::Ref<engine::Object>(canvas);
    engine::Object& made = engine::Template(address).Instantiate({.parent = &canvas});
    RunFrames();
    return made;
}

engine::Object& PlatformUiFixture::At(std::string_view path) {
    const engine::Ref<engine::Object> found = root->Find(path);
    // Throwing fails the test with the path in the message, instead of going on with an empty
    // reference.
    if (!found) throw std::runtime_error("Nothing at " + std::string(path));
    return *found;
}

void PlatformUiFixture::Tap(std::string_view path) {
    const engine::UiRect& rect = *At(path).Get<engine::UiRect>();
    // The centre is in canvas units, while input is injected in screen positions.
    const engine::Vec2 at = rect.RootCanvas()->ToScreen(rect.CanvasBox().Center());
    engine::Input::InjectPress(engine::Input::kMouseFinger, at);
    // A frame runs between press and release so that the interface sees them as two steps of one
    // tap.
    RunFrames();
    engine::Input::InjectRelease(engine::Input::kMouseFinger, at);
    RunFrames();
}

void PlatformUiFixture::PressKey(engine::Key key) {
    engine::Input::InjectKey(key, true);
    RunFrames();
    engine::Input::InjectKey(key, false);
    RunFrames();
}

std::vector<std::string> PlatformUiFixture::CallNames() const {
    std::vector<std::string> names;
    std::ifstream file(sandbox->DataFolder() / sdk::CallLog::kFileName);
    for (std::string line; std::getline(file, line);)
        names.push_back(nlohmann::json::parse(line)["call"].get<std::string>());
    return names;
}

std::vector<std::string> PlatformUiFixture::CallsNamed(std::string_view name) const {
    std::vector<std::string> named;
    for (const std::string& call : CallNames())
        if (call == name) named.push_back(call);
    return named;
}

std::vector<std::string> PlatformUiFixture::FirstArgsOf(std::string_view name) const {
    std::vector<std::string> args;
    std::ifstream file(sandbox->DataFolder() / sdk::CallLog::kFileName);
    for (std::string line; std::getline(file, line);) {
        const auto call = nlohmann::json::parse(line);
        // Calls without arguments are skipped. The first argument must be a string, otherwise get
        // throws.
        if (call["call"] == name && call.contains("args") && !call["args"].empty())
            args.push_back(call["args"][0].get<std::string>());
    }
    return args;
}
