#include "playtest/Playtest.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "playtest/ObjectMatch.h"
#include "playtest/StateHash.h"

namespace playtest {

namespace {

/// Fingers of the touch screen; the mouse's is left alone.
constexpr std::int64_t kFinger = 0;
/// Where a walk puts the finger down, as a fraction of the screen: low and central, clear of the HUD.
constexpr engine::Vec2 kStickOrigin{0.5f, 0.3f};
/// How far the finger leans towards the goal, as a fraction of the screen's height: past any dead zone, within
/// the stick's reach.
constexpr float kStickLean = 0.06f;
/// Close enough on the floor to stand on a pad.
constexpr float kArrivalDistance = 0.4f;

float FloorDistance(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2{a.x - b.x, a.z - b.z}); }

/// Getting nearer by less than this a frame counts as standing still; that many frames of it, as stalled.
constexpr float kNearerStep = 0.01f;
constexpr int kStalledFrames = 8;
/// How far from the path's line a walk's ends may lie, and how near a corner counts as passed.
constexpr float kCornerSnap = 3;
constexpr float kCornerReached = 0.3f;
/// A finger held this many frames without the player moving at all is lifted and put down again, as a player does
/// when the stick does not answer: a camera tour may hold the touches, and a held finger is not taken up after it.
/// It goes down again only where it first went down on the same thing, never on a popup that came up meanwhile.
constexpr int kUnansweredFrames = 30;
constexpr float kStillStep = 1e-4f;
/// The stick aims at a point no further along the way than this: a corner far down a straight way can lie behind
/// the camera, where its place on screen turns round.
constexpr float kAimReach = 6;

/// Where a walk heads for: the middle of the goal's trigger, such as a pad, a pile or a dirt spot, else the goal.
engine::Vec3 WalkTarget(const engine::Object& goal) {
    const engine::Ref<engine::Collider> area = goal.Get<engine::Collider>();
    if (!area || !area->IsTrigger()) return goal.Position();
    return {area->Bounds().Center().x, goal.Position().y, area->Bounds().Center().z};
}

/// Standing in the goal's trigger: its middle may lie where the body cannot reach, beside furniture.
bool IsInside(const engine::Object& player, const engine::Object& goal) {
    const engine::Ref<engine::Collider> area = goal.Get<engine::Collider>();
    if (!area || !area->IsTrigger()) return false;
    const engine::Bounds spot = area->Bounds();
    return spot.Contains({player.Position().x, spot.Center().y, player.Position().z});
}

/// Where to head for first on the way from `from` to `goal`: the first corner of the walkable path that is not yet
/// reached, or the goal itself where there is no path.
engine::Vec3 NextCorner(engine::Vec3 from, engine::Vec3 goal) {
    const engine::Ref<engine::NavSurface> surface = engine::Scenes::Find<engine::NavSurface>();
    const engine::NavMesh* mesh = surface ? surface->Mesh() : nullptr;
    if (!mesh) return goal;
    // Pressed against furniture, the player may stand off the walkable surface: the way starts from its nearest point.
    const engine::Vec3 start = mesh->Nearest(from, engine::Vec3{kCornerSnap, 2, kCornerSnap}).value_or(from);
    const engine::NavPath path = mesh->FindPath(start, goal, engine::Vec3{kCornerSnap, 2, kCornerSnap});
    if (FloorDistance(from, start) > kCornerReached) return start;
    for (const engine::Vec3& corner : path.corners) {
        if (FloorDistance(from, corner) > kCornerReached) return corner;
    }
    return goal;
}

/// On the floor from `from` towards `corner`, at most `kAimReach` away.
engine::Vec3 AimPoint(engine::Vec3 from, engine::Vec3 corner) {
    const engine::Vec3 way{corner.x - from.x, 0, corner.z - from.z};
    const float length = glm::length(way);
    return length <= kAimReach ? corner : from + way * (kAimReach / length);
}

/// The one the picture is drawn through, chosen as the renderer chooses: the first that a brain drives, or else the
/// first.
engine::Camera* ShowingCamera() {
    const std::vector<engine::Ref<engine::Camera>> cameras = engine::Scenes::FindAll<engine::Camera>();
    for (const engine::Ref<engine::Camera>& camera : cameras) {
        if (camera->Get<engine::CameraBrain>()) return camera.Get();
    }
    return cameras.empty() ? nullptr : cameras.front().Get();
}

int CountObjects(const engine::Object& object) {
    int count = 1;
    for (const engine::Object* child : object.Children()) count += CountObjects(*child);
    return count;
}

}  // namespace

Playtest::Playtest(PlaytestOptions options) : options(std::move(options)), autoplayer(Autoplayer::MakeDefault()) {
    Start();
}

Playtest::~Playtest() { Quit(); }

void Playtest::Start() {
    game = std::make_unique<app::Game>(app::GameOptions{.dataFolder = options.dataFolder,
                                                        .publisherFile = options.publisherFile,
                                                        .extraAssetFolders = options.extraAssetFolders,
                                                        .seed = options.seed,
                                                        .clockStart = options.clockStart,
                                                        .firstScene = options.firstScene});
    if (options.extraTypes) options.extraTypes(engine::Service<engine::TypeRegistry>());
    errorsAtStats = engine::Log::ErrorCount();
}

void Playtest::Quit() {
    if (!game) return;
    engine::Input::InjectReleaseAll();
    App().Quit();
    // The store throws when another process holds the data folder; a quit must still end the game.
    engine::Log::Catching("flushing the preference store", [] { engine::Service<engine::Preferences>().Flush(); });
    // Its GPU resources and the services it draws from go before the application does.
    drawing.reset();
    game.reset();
}

engine::Application& Playtest::App() { return game->App(); }

bool Playtest::HasEnded() const { return game->App().IsQuitRequested(); }

void Playtest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        App().RunFrame(kFrame);
        if (options.draw) {
            std::string why;
            if (OffscreenDrawing* canvas = Drawing(why)) {
                canvas->Draw(App().ScreenSize());
                CountDrawing();
            } else {
                engine::Log::Error(fmt::format("playtest: cannot draw: {}", why));
                options.draw = false;
            }
        }
        frameStats.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

void Playtest::Wait(float seconds) {
    // A hair under a whole frame still counts as one, so that 1 s is 30 frames and not 31.
    constexpr float kSlack = 1e-3f;
    RunFrames(static_cast<int>(std::ceil(seconds / kFrame - kSlack)));
}

bool Playtest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float waited = 0; waited < seconds; waited += kFrame) {
        if (condition()) return true;
        RunFrames();
    }
    return condition();
}

Outcome Playtest::Until(std::string_view name, float seconds) {
    if (RunUntil([&] { return FindFirst(name) != nullptr; }, seconds)) return Outcome::Ok();
    return Outcome::Failed(fmt::format("{} is not active after {} s", name, seconds));
}

void Playtest::Settle() { RunFrames(1); }

Outcome Playtest::Walk(std::string_view name) {
    const engine::Camera* camera = ShowingCamera();
    if (!camera) return Outcome::Failed("no camera to steer by");
    const engine::Vec2 screen = App().ScreenSize();
    const engine::Vec2 origin = screen * kStickOrigin;
    const float lean = screen.y * kStickLean;
    bool pressed = false;
    // Inside the goal's trigger, a walk ends as soon as it stops getting any nearer to the middle.
    float nearest = std::numeric_limits<float>::infinity();
    int framesNoNearer = 0;
    int framesStill = 0;
    std::optional<engine::Vec3> lastPosition;
    engine::Ref<engine::Object> stick;
    for (float walked = 0; walked < kPatience; walked += kFrame) {
        const engine::Object* player = FindFirst("Player");
        const engine::Object* goal = FindFirst(name);
        if (!player || !goal) {
            engine::Input::InjectRelease(kFinger, origin);
            Settle();
            return Outcome::Failed(fmt::format("no active {}", player ? name : "Player"));
        }
        const engine::Vec3 target = WalkTarget(*goal);
        const float distance = FloorDistance(player->Position(), target);
        const bool still = lastPosition && FloorDistance(*lastPosition, player->Position()) < kStillStep;
        framesStill = pressed && still ? framesStill + 1 : 0;
        lastPosition = player->Position();
        framesNoNearer = distance < nearest - kNearerStep ? 0 : framesNoNearer + 1;
        nearest = std::min(nearest, distance);
        if (distance <= kArrivalDistance || (IsInside(*player, *goal) && framesNoNearer >= kStalledFrames)) {
            engine::Input::InjectRelease(kFinger, origin);
            Settle();
            return Outcome::Ok();
        }
        // The stick turns the way the screen shows, whatever the camera's angle, towards the next corner of the way
        // round whatever stands between.
        const engine::Vec3 from = camera->WorldToScreen(player->Position());
        const engine::Vec3 to =
            camera->WorldToScreen(AimPoint(player->Position(), NextCorner(player->Position(), target)));
        const engine::Vec2 towards = engine::Normalized(engine::Vec2{to} - engine::Vec2{from});
        engine::Object* under = engine::Service<engine::UiSystem>().HandlerAt(origin);
        if (framesStill >= kUnansweredFrames) {
            engine::Input::InjectRelease(kFinger, origin);
            pressed = false;
            framesStill = 0;
        } else if (!pressed && (!stick || stick.Get() == under)) {
            engine::Input::InjectPress(kFinger, origin);
            pressed = true;
            stick = under;
        } else if (pressed) {
            engine::Input::InjectMove(kFinger, origin + towards * lean);
        }
        RunFrames();
    }
    engine::Input::InjectRelease(kFinger, origin);
    Settle();
    return Outcome::Failed(fmt::format("cannot reach {} in {} s", name, kPatience));
}

Outcome Playtest::Tap(std::string_view name) {
    const engine::Object* target = FindFirst(name);
    if (!target) return Outcome::Failed(fmt::format("no active {}", name));
    engine::Vec2 point{0};
    if (const engine::Ref<engine::UiRect> rect = target->Get<engine::UiRect>()) {
        const engine::Canvas* canvas = rect->RootCanvas();
        const engine::Vec2 centre = rect->CanvasBox().Center();
        point = canvas ? canvas->ToScreen(centre) : centre;
    } else {
        const engine::Camera* camera = ShowingCamera();
        if (!camera) return Outcome::Failed(fmt::format("no camera shows {}", name));
        const engine::Vec3 shown = camera->WorldToScreen(target->Position());
        if (shown.z <= 0) return Outcome::Failed(fmt::format("{} is behind the camera", name));
        point = engine::Vec2{shown};
    }
    const engine::Vec2 screen = App().ScreenSize();
    if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y)
        return Outcome::Failed(fmt::format("{} is off screen, at ({:.0f}, {:.0f})", name, point.x, point.y));
    engine::Input::InjectPress(kFinger, point);
    Settle();
    engine::Input::InjectRelease(kFinger, point);
    Settle();
    return Outcome::Ok();
}

void Playtest::Drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    engine::Input::InjectPress(kFinger, from);
    Settle();
    for (int frame = 1; frame <= frames; ++frame) {
        engine::Input::InjectMove(kFinger, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames();
    }
    engine::Input::InjectRelease(kFinger, to);
    Settle();
}

void Playtest::Press(engine::Key key) {
    engine::Input::InjectKey(key, true);
    Settle();
    engine::Input::InjectKey(key, false);
    Settle();
}

Outcome Playtest::Autoplay(float seconds, bool videos, Autoplayer::Result& result) {
    if (!autoplayer) return Outcome::Failed("nothing to play yet: the game has no autoplayer");
    result = autoplayer->Play(*this, seconds, videos);
    return Outcome::Ok();
}

std::vector<Playtest::Found> Playtest::Find(std::string_view name) const {
    std::vector<Found> found;
    for (const engine::Object* object : FindMatches(name)) {
        Found& entry = found.emplace_back(Found{.path = object->Path(), .position = object->Position()});
        if (const engine::Ref<engine::Label> label = object->Get<engine::Label>()) entry.text = label->Text();
    }
    return found;
}

engine::Object* Playtest::FindFirst(std::string_view name) const {
    const std::vector<engine::Object*> found = FindMatches(name, 1);
    return found.empty() ? nullptr : found.front();
}

std::string Playtest::Text(std::string_view name) const {
    const engine::Object* object = FindFirst(name);
    const engine::Ref<engine::Label> label = object ? object->Get<engine::Label>() : engine::Ref<engine::Label>{};
    return label ? label->Text() : std::string{};
}

std::optional<engine::Preferences::Value> Playtest::Pref(std::string_view key) const {
    const engine::Preferences::Values& values = engine::Service<engine::Preferences>().All();
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

OffscreenDrawing* Playtest::Drawing(std::string& why) {
    if (!drawing) {
        drawing = OffscreenDrawing::Open(why);
        if (drawing) drawing->PaceSamples(options.paceSamples);
    }
    return drawing.get();
}

void Playtest::CountDrawing() {
    mostDrawCalls = std::max(mostDrawCalls, drawing->DrawCalls());
    mostTriangles = std::max(mostTriangles, drawing->Triangles());
}

Outcome Playtest::Shot(const std::filesystem::path& file) {
    std::string why;
    OffscreenDrawing* canvas = Drawing(why);
    if (!canvas) return Outcome::Failed(fmt::format("cannot draw {}: {}", file.string(), why));
    if (!canvas->Save(file, App().ScreenSize())) return Outcome::Failed(fmt::format("cannot write {}", file.string()));
    CountDrawing();
    return Outcome::Ok();
}

Playtest::Stats Playtest::TakeStats() {
    Stats stats{.frames = frameStats.Take()};
    for (const engine::Object* top : engine::Scenes::TopObjects()) stats.objects += CountObjects(*top);
    stats.agents = static_cast<int>(engine::Scenes::FindAll<engine::NavAgent>().size());
    stats.drawCalls = std::exchange(mostDrawCalls, 0);
    stats.triangles = std::exchange(mostTriangles, 0);
    stats.errors = engine::Log::ErrorCount() - errorsAtStats;
    errorsAtStats = engine::Log::ErrorCount();
    stats.hash = HashState();
    return stats;
}

void Playtest::Restart() {
    Quit();
    Start();
}

}  // namespace playtest
