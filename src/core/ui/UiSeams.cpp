/*
 * Each function returns a reference to its own static slot, which one side assigns and the other
 * calls; callers test it first, since calling an empty std::function throws.
 */
#include "core/ui/UiSeams.h"

#include "engine/base/Static.h"

namespace UiSeams {

std::function<bool()>& SessionStarted() {
    static engine::Static<std::function<bool()>> query;
    return *query;
}

std::function<GameEventSystem*()>& SessionEvents() {
    static engine::Static<std::function<GameEventSystem*()>> query;
    return *query;
}

std::function<LoadState()>& CurrentLoadState() {
    static engine::Static<std::function<LoadState()>> query;
    return *query;
}

}  // namespace UiSeams
