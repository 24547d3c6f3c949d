#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"

namespace QV {

/// Several yes-or-no hooks on one question. All live ones are asked, in order, and the last one answers; with none,
/// there is no answer. A hook whose owner is gone is skipped.
class PredicateList {
public:
    template <class Owner, class Method>
    void Add(Owner* owner, Method method) {
        entries.push_back({owner->GetLifeline(), KeyOf(method), [=] { return bool((owner->*method)()); }});
    }

    /// Takes out the last equal hook, if there is one.
    template <class Method>
    void Remove(const engine::Tracked* owner, Method method) {
        for (auto i = std::ssize(entries) - 1; i >= 0; --i) {
            if (entries[i].owner == owner->GetLifeline() && entries[i].method == KeyOf(method)) {
                entries.erase(entries.begin() + i);
                return;
            }
        }
    }

    std::optional<bool> Answer() const {
        const auto snapshot = entries;
        std::optional<bool> answer;
        for (const Entry& entry : snapshot) {
            if (entry.owner.IsAlive()) answer = entry.ask();
        }
        return answer;
    }

private:
    using MethodKey = std::array<std::uintptr_t, 2>;
    struct Entry {
        engine::Lifeline owner;
        MethodKey method;
        std::function<bool()> ask;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), static_cast<const void*>(&method), sizeof key);
        return key;
    }

    std::vector<Entry> entries;
};

}  // namespace QV
