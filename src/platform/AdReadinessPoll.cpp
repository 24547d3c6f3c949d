#include "platform/AdReadinessPoll.h"

namespace QV {

bool AdReadinessPoll::State(const std::string& type) const {
    const Entry* entry = types.Find(type);
    return entry && entry->ready;
}

void AdReadinessPoll::Tick(float delta, const Ask& isReady) {
    curAdCheckTime += delta;
    if (curAdCheckTime < kInterval) return;
    curAdCheckTime = 0;
    // By name: a handler may stop watching its type, or another, while the poll runs.
    std::vector<std::string> names;
    for (const auto& [name, entry] : types) names.push_back(name);
    for (const std::string& name : names) {
        const bool ready = isReady(name);
        Entry* entry = types.Find(name);
        if (!entry || entry->ready == ready) continue;
        entry->ready = ready;
        const auto handlers = entry->handlers;
        handlers(ready);
    }
}

}  // namespace QV
