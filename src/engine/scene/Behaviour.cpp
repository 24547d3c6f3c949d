/*
 * Keeps a behaviour's running state in step with its own flags and its object's activity, and runs
 * its hooks so that an exception ends in the log. SetEnabled, Object::SyncActive and Object::Wake
 * all lead to SyncRunning, which compares the wanted state with `running` and acts only on a
 * difference.
 */
#include "engine/scene/Behaviour.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

std::string ClassName(const Behaviour& behaviour) {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(behaviour).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(behaviour).name();
    std::free(readable);
    return name;
}

}  // namespace

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    SyncRunning();
}

void Behaviour::Remove() {
    if (dying || ended) return;
    dying = true;
    World::QueueRemove(*this);
}

void Behaviour::Create() {
    if (created) return;
    created = true;
    Call(&Behaviour::OnCreate, "OnCreate");
}

void Behaviour::SyncRunning() {
    const bool shouldRun = created && enabled && !ended && object->IsActive();
    if (shouldRun == running) return;
    // Set before any hook runs: if OnEnable disables the behaviour again, the nested call sees it
    // as running and delivers the matching OnDisable.
    running = shouldRun;
    if (running) {
        World::Listen(*this);
        if (!started) World::QueueStart(*this);
        Call(&Behaviour::OnEnable, "OnEnable");
    } else {
        World::Unlisten(*this);
        Call(&Behaviour::OnDisable, "OnDisable");
    }
}

void Behaviour::Call(void (Behaviour::*hook)(), std::string_view name) {
    try {
        (this->*hook)();
    } catch (...) {
        Log::Exception(fmt::format("{} of {} on {}", name, ClassName(*this), object->Path()));
    }
}

}  // namespace engine
