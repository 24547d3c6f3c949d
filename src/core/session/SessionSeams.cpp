#include "core/session/SessionSeams.h"

#include "engine/base/Static.h"

namespace SessionSeams {

std::function<int()>& AnalyticsLevel() {
    static engine::Static<std::function<int()>> query;
    return *query;
}

}  // namespace SessionSeams
