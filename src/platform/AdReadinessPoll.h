#pragma once

#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

namespace QV {

/// Watches the readiness of some ad types and tells their handlers of a change. It asks the platform only once every
/// few seconds, because each question crosses into the platform's own side.
class AdReadinessPoll {
public:
    static constexpr float kInterval = 3;
    using Ask = std::function<bool(const std::string& type)>;

    /// A new type starts from `ready`; a known one only gains the handler.
    template <class... Handler>
    void Add(const std::string& type, bool ready, Handler&&... handler) {
        Entry* entry = types.Find(type);
        if (!entry) entry = &(types[type] = Entry{ready, {}});
        entry->handlers.Add(std::forward<Handler>(handler)...);
    }

    template <class Method>
    void Remove(const std::string& type, const engine::Tracked* owner, Method method, bool removeAll) {
        if (removeAll)
            types.erase(type);
        else if (Entry* entry = types.Find(type))
            entry->handlers.Remove(owner, method);
    }

    /// False for a type that is not watched.
    bool State(const std::string& type) const;
    void Tick(float delta, const Ask& isReady);

private:
    struct Entry {
        bool ready = false;
        engine::Event<bool> handlers;
    };

    engine::OrderedMap<std::string, Entry> types;
    float curAdCheckTime = 0;
};

}  // namespace QV
