#include "core/session/SessionSeams.h"

#include "engine/base/Static.h"

namespace SessionSeams {

std::function<int()>& AnalyticsLevel() {
    static engine::Static<std::function<int()>> query;
    return *query;
}

std::function<void(const std::string&)>& UnlockApartment() {
    static engine::Static<std::function<void(const std::string&)>> unlock;
    return *unlock;
}

}  // namespace SessionSeams
