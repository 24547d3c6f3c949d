/*
 * Owns the one running application: it starts the clock, random numbers and world, drives them
 * frame by frame and ends them again. RunFrame fixes the order in which input, loads, routines,
 * world hooks and registered systems see each other's results. Systems run by phase, and within a
 * phase in the order they were added.
 */
#include "engine/scene/Application.h"

#include <stdexcept>

#include "engine/async/Routine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Static.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

Application* current = nullptr;

detail::Scheduler& Routines() { return Service<detail::Scheduler>(); }

}  // namespace

Application::Application(ApplicationSettings settings) : settings(std::move(settings)) {
    // Thrown before `current` changes, so the running application stays reachable; the destructor
    // does not run for an object whose constructor threw.
    if (current) throw std::logic_error("Only one application can run at a time");
    current = this;
    Time::detail::Start(this->settings.virtualClockStart);
    Random::Seed(this->settings.seed);
    World::Begin();
}

Application::~Application() {
    Log::Catching("Ending the scenes", [] { World::End(); });
    Log::Catching("Ending the routines", [] { Routines().DropAll(); });
    // Services end while the application can still be reached, since some let go of what they gave it.
    Log::Catching("Ending the services", [] { detail::ResetStatics(); });
    // Systems outlive the world, the routines and the services, whose ending may still reach this
    // application through Current().
    systems.clear();
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

void Application::AddSystem(Phase phase, std::function<void()> step) {
    // Each system has its own allocation, so growing the list moves pointers and not the step that
    // may be running.
    systems.push_back(std::make_unique<System>(System{phase, std::move(step)}));
}

void Application::RunFrame(float realSeconds) {
    // A nested frame would advance time and run the systems again halfway through the outer one.
    if (inFrame) {
        Log::Error("RunFrame was called from inside a frame; the inner call was ignored");
        return;
    }
    inFrame = true;
    const int fixedSteps = Time::detail::BeginFrame(realSeconds);
    RunSystems(Phase::Input);
    Log::Catching("Loading scenes", [] { Service<detail::SceneLoader>().Process(); });
    Log::Catching("Routines after loads", [] { Routines().Run(ResumePoint::Loads); });
    World::RunStarts();
    Time::detail::SetInFixedStep(true);
    // Two steps run hook, physics, hook, physics; with none, the frame skips both.
    for (int step = 0; step < fixedSteps; ++step) {
        World::Run(World::FrameHook::FixedStep);
        RunSystems(Phase::Physics);
    }
    Time::detail::SetInFixedStep(false);
    World::Run(World::FrameHook::Frame);
    Log::Catching("Routines", [] { Routines().Run(ResumePoint::Routines); });
    RunSystems(Phase::Tweens);
    RunSystems(Phase::Agents);
    RunSystems(Phase::Animators);
    World::Run(World::FrameHook::LateFrame);
    RunSystems(Phase::Cameras);
    Log::Catching("Routines at the end of the frame", [] { Routines().Run(ResumePoint::EndOfFrame); });
    // Comes after the last routines and before presentation, so objects stay until the frame's own
    // work is over but are gone when it is presented.
    World::DestroyPending();
    Log::Catching("Dropping routines", [] { Routines().DropOrphans(); });
    RunSystems(Phase::Presentation);
    inFrame = false;
}

void Application::RunSystems(Phase phase) {
    // By index: a system may add another while it runs.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (systems[i]->phase == phase) Log::Catching("A system", systems[i]->step);
    }
}

void Application::SetPaused(bool value) {
    if (paused == value) return;
    // Set before the hook, so OnPause sees the new state and a repeated call with the same value
    // returns at once.
    paused = value;
    Log::Catching("OnPause", [&] { OnPause(value); });
}

void Application::Quit() {
    if (hasQuit) return;
    // Set first, so that calling Quit from OnQuit does not recurse.
    hasQuit = true;
    Log::Catching("OnQuit", [&] { OnQuit(); });
}

}  // namespace engine
