#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {

namespace detail {
void RegisterStatic(std::function<void()> reset);
void AdoptService(std::function<void()> destroy);
/// Called as the application ends.
void ResetStatics();
}  // namespace detail

/// A static variable that goes back to its first value when the application is destroyed, so that a test can restart
/// the game. Every mutable static is one of these, or lives in a Service.
///     static inline engine::Static<float> valueScaler{1.0f};      *valueScaler = 2;
template <class T>
class Static {
public:
    template <class... Args>
    explicit Static(Args... args) : value(std::in_place, args...) {
        detail::RegisterStatic([this, args...] { value.emplace(args...); });
    }
    Static(const Static&) = delete;

    T& operator*() { return *value; }
    T* operator->() { return &*value; }

private:
    std::optional<T> value;
};

/// The application's one T, made on first use. Services end after all scene objects, the youngest first.
template <class T>
T& Service() {
    static constinit T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::AdoptService([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace engine
