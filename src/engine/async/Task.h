#pragma once

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/async/Routine.h"

namespace engine {

namespace detail {

template <class T>
struct Outcome : Routine {
    T value{};
};
template <>
struct Outcome<void> : Routine {};

}  // namespace detail

/// The result of a routine, and a handle to it. Dropping the handle lets the routine run on.
///
/// A routine starts at once and runs to its first wait. A method's routine belongs to its object, which must be
/// Tracked; a static or free function's belongs to the application. When the owner goes, the routine is dropped and
/// its awaiters go on with T{}. An error reaches the awaiters, or else the log. Arguments are taken by value, and a
/// lambda cannot be a routine, because its captures would not outlive the first wait.
template <class T = void>
class Task {
public:
    /// Counts as finished.
    Task() = default;
    explicit Task(std::shared_ptr<detail::Outcome<T>> outcome) : outcome(std::move(outcome)) {}

    bool IsRunning() const { return outcome && !outcome->IsDone(); }
    /// Drops the routine at its current wait, or at its next one when it stops itself.
    void Stop() const {
        if (outcome) outcome->Stop();
    }
    /// Ties the routine to `host` as well: it is dropped when either its owner or the host goes.
    Task HostOn(const Tracked* host) const {
        if (!host) throw std::invalid_argument("A routine cannot be hosted on nothing");
        if (outcome) outcome->SetHost(host->GetLifeline());
        return *this;
    }

    bool await_ready() const { return !IsRunning(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        outcome->AddAwaiter(awaiter.promise().outcome);
    }
    T await_resume() const {
        if (outcome) outcome->RethrowError();
        if constexpr (!std::is_void_v<T>) return outcome ? outcome->value : T{};
    }

private:
    std::shared_ptr<detail::Outcome<T>> outcome;
};

/// A Task that is finished by hand. Copies share one result, and the first answer counts. Awaiters go on inside the
/// call that completes it.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(outcome); }
    bool IsDone() const { return outcome->IsDone(); }

    template <class... Value>
    void Complete(Value... value) const {
        if (IsDone()) return;
        ((outcome->value = std::move(value)), ...);
        outcome->Finish();
    }
    void Fail(std::exception_ptr error) const {
        if (IsDone()) return;
        outcome->SetError(std::move(error));
        outcome->Finish();
    }

private:
    std::shared_ptr<detail::Outcome<T>> outcome = std::make_shared<detail::Outcome<T>>();
};

namespace detail {

template <class T>
struct PromiseBase {
    std::shared_ptr<Outcome<T>> outcome = std::make_shared<Outcome<T>>();

    void return_value(T value) { outcome->value = std::move(value); }
};
template <>
struct PromiseBase<void> {
    std::shared_ptr<Outcome<void>> outcome = std::make_shared<Outcome<void>>();

    void return_void() {}
};

template <class T>
struct Promise : PromiseBase<T> {
    Promise() = default;
    template <std::derived_from<Tracked> Owner, class... Args>
    explicit Promise(const Owner& owner, const Args&...) {
        this->outcome->SetOwner(owner.GetLifeline());
    }

    Task<T> get_return_object() {
        this->outcome->Begin(std::coroutine_handle<Promise>::from_promise(*this));
        return Task<T>(this->outcome);
    }
    std::suspend_never initial_suspend() { return {}; }
    Routine::Ending final_suspend() noexcept { return {this->outcome.get()}; }
    void unhandled_exception() { this->outcome->SetError(std::current_exception()); }
};

}  // namespace detail
}  // namespace engine

template <class T>
struct std::coroutine_traits<engine::Task<T>> {
    using promise_type = engine::detail::Promise<T>;
};

template <class T, class First, class... Rest>
struct std::coroutine_traits<engine::Task<T>, First, Rest...> {
    static_assert(!std::is_reference_v<First> || std::is_convertible_v<First, const engine::Tracked&>,
                  "A routine is a method of a Tracked object, or a function that takes its arguments by value");
    static_assert((!std::is_reference_v<Rest> && ...), "A routine takes its arguments by value");
    using promise_type = engine::detail::Promise<T>;
};
