#include "engine/async/Routine.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"

namespace engine::detail {

namespace {
Scheduler& TheScheduler() { return Service<Scheduler>(); }
}  // namespace

void Routine::Begin(std::coroutine_handle<> coroutine) {
    frame = coroutine;
    executing = true;
    TheScheduler().routines.push_back(shared_from_this());
}

void Routine::Suspend(Wait& on) {
    wait = &on;
    suspendedInPass = TheScheduler().pass;
    executing = false;
}

void Routine::AddAwaiter(const std::shared_ptr<Routine>& awaiter) {
    awaiter->wait = nullptr;
    awaiter->released = false;
    awaiter->executing = false;
    awaiters.push_back(awaiter);
}

void Routine::Finish() {
    // The frame may hold the last reference to this routine.
    const auto self = shared_from_this();
    done = true;
    executing = false;
    wait = nullptr;
    if (frame) std::exchange(frame, {}).destroy();
    if (error) TheScheduler().failed.push_back(self);
    for (const auto& awaiter : std::exchange(awaiters, {})) {
        if (awaiter->done) continue;
        if (awaiter->IsOrphan()) {
            awaiter->Drop();
        } else {
            awaiter->Resume();
        }
    }
}

void Routine::Stop() {
    if (done) return;
    stopped = true;
    // A routine that stops itself is dropped where it next waits, which the scheduler sees.
    if (!executing) Drop();
}

void Routine::RethrowError() {
    if (!error) return;
    errorClaimed = true;
    std::rethrow_exception(error);
}

void Routine::Resume() {
    const auto self = shared_from_this();
    wait = nullptr;
    released = false;
    executing = true;
    frame.resume();
}

void Routine::Drop() {
    if (done || executing) return;
    const auto self = shared_from_this();
    done = true;
    wait = nullptr;
    // Destroying the frame runs the destructors of its locals, which may start or stop other routines.
    if (frame) std::exchange(frame, {}).destroy();
    for (const auto& awaiter : std::exchange(awaiters, {})) {
        if (!awaiter->done) awaiter->released = true;
    }
}

Scheduler::~Scheduler() { DropAll(); }

void Scheduler::Run(ResumePoint point) {
    ++pass;
    // Routines begun during the pass are appended behind `count` and wait for a later pass.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Routine> routine = routines[i];
        if (routine->done || routine->executing) continue;
        if (routine->IsOrphan()) {
            routine->Drop();
        } else if (routine->released) {
            if (point == ResumePoint::Routines) routine->Resume();
        } else if (routine->wait && routine->suspendedInPass != pass && routine->wait->IsOverAt(point)) {
            routine->Resume();
        }
    }
    std::erase_if(routines, [](const std::shared_ptr<Routine>& routine) { return routine->done; });
}

void Scheduler::DropOrphans() {
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Routine> routine = routines[i];
        if (!routine->done && !routine->executing && routine->IsOrphan()) routine->Drop();
    }
    std::erase_if(routines, [](const std::shared_ptr<Routine>& routine) { return routine->done; });
    LogUnclaimedErrors();
}

void Scheduler::DropAll() {
    // Dropping a frame may start new routines, which are dropped in the next round.
    while (!routines.empty()) {
        for (const auto& routine : std::exchange(routines, {})) {
            routine->executing = false;
            routine->Drop();
            routine->awaiters.clear();
        }
    }
    LogUnclaimedErrors();
}

void Scheduler::LogUnclaimedErrors() {
    for (const auto& routine : std::exchange(failed, {})) {
        if (!routine->errorClaimed) Log::Exception("a routine", routine->error);
    }
}

}  // namespace engine::detail
