#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// An ordered list of handlers. Raising it calls the handlers that it had at that moment, skipping those whose owner
/// is gone. The event may be destroyed by one of its own handlers. What a handler throws reaches the raiser.
template <class... Args>
class Event {
public:
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append({owner->GetLifeline(), KeyOf(method), [=](Args... args) { (owner->*method)(args...); }});
    }

    void Add(const Tracked* owner, std::function<void(Args...)> handler) {
        Append({owner->GetLifeline(), {}, std::move(handler)});
    }

    /// Takes out the last equal handler, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        if (!handlers) return;
        for (auto i = std::ssize(*handlers) - 1; i >= 0; --i) {
            if ((*handlers)[i].owner != owner->GetLifeline() || (*handlers)[i].method != KeyOf(method)) continue;
            Handlers& list = Writable();
            list.erase(list.begin() + i);
            return;
        }
    }

    /// Takes out every handler of this owner, lambdas included.
    void RemoveAll(const Tracked* owner) {
        std::erase_if(Writable(), [&](const Handler& handler) { return handler.owner == owner->GetLifeline(); });
    }

    void Clear() { handlers.reset(); }
    bool IsEmpty() const { return !handlers || handlers->empty(); }

    void operator()(Args... args) const {
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.owner.IsAlive()) handler.call(args...);
        }
    }

private:
    using MethodKey = std::array<std::uintptr_t, 2>;
    struct Handler {
        Lifeline owner;
        MethodKey method;
        std::function<void(Args...)> call;
    };
    using Handlers = std::vector<Handler>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), static_cast<const void*>(&method), sizeof key);
        return key;
    }

    /// The list is copied only while a raise is using it.
    Handlers& Writable() {
        if (handlers.use_count() != 1) handlers = std::make_shared<Handlers>(handlers ? *handlers : Handlers{});
        return *handlers;
    }

    void Append(Handler handler) {
        Handlers& list = Writable();
        if (list.size() == list.capacity()) std::erase_if(list, [](const Handler& h) { return !h.owner.IsAlive(); });
        list.push_back(std::move(handler));
    }

    std::shared_ptr<Handlers> handlers;
};

}  // namespace engine
