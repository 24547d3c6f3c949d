#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Wait;

/// The points of a frame at which waiting routines go on.
enum class ResumePoint { Loads, Routines, EndOfFrame };

namespace detail {

/// What a running coroutine, its Task handles and the scheduler share.
class Routine : public std::enable_shared_from_this<Routine> {
public:
    struct Ending {
        Routine* routine;

        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept { routine->Finish(); }
        void await_resume() noexcept {}
    };

    void SetOwner(Lifeline lifeline) { owner = lifeline; }
    void SetHost(Lifeline lifeline) { host = lifeline; }
    void SetError(std::exception_ptr thrown) { error = std::move(thrown); }
    bool IsDone() const { return done; }

    void Begin(std::coroutine_handle<> coroutine);
    void Suspend(Wait& on);
    void AddAwaiter(const std::shared_ptr<Routine>& awaiter);
    void Finish();
    void Stop();
    void RethrowError();

private:
    friend class Scheduler;

    bool IsOrphan() const { return stopped || (owner && !owner->IsAlive()) || (host && !host->IsAlive()); }
    void Resume();
    void Drop();

    std::coroutine_handle<> frame;
    Wait* wait = nullptr;
    std::optional<Lifeline> owner;
    std::optional<Lifeline> host;
    std::vector<std::shared_ptr<Routine>> awaiters;
    std::exception_ptr error;
    std::uint64_t suspendedInPass = 0;
    bool executing = false;
    bool released = false;  ///< what it awaited was dropped
    bool stopped = false;
    bool done = false;
    bool errorClaimed = false;
};

/// Keeps every unfinished routine, in the order of starting.
class Scheduler {
public:
    ~Scheduler();

    void Run(ResumePoint point);
    void DropOrphans();
    void DropAll();
    /// Logs the errors that no awaiter has taken. DropOrphans calls it: an error has until the end of its frame.
    void LogUnclaimedErrors();

private:
    friend class Routine;

    std::vector<std::shared_ptr<Routine>> routines;
    std::vector<std::shared_ptr<Routine>> failed;
    std::uint64_t pass = 0;
};

}  // namespace detail
}  // namespace engine
