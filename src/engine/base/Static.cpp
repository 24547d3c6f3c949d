#include "engine/base/Static.h"

#include <vector>

#include "engine/base/Log.h"

namespace engine::detail {

namespace {

struct Registry {
    std::vector<std::function<void()>> statics;
    std::vector<std::function<void()>> services;
};

/// Never freed, so that statics made during static initialisation and ended at exit always find it.
Registry& TheRegistry() {
    static auto* registry = new Registry();
    return *registry;
}

}  // namespace

void RegisterStatic(std::function<void()> reset) { TheRegistry().statics.push_back(std::move(reset)); }

void AdoptService(std::function<void()> destroy) { TheRegistry().services.push_back(std::move(destroy)); }

void ResetStatics() {
    Registry& registry = TheRegistry();
    // A service that reaches for another while it ends may bring a new one to life: that one goes too.
    while (!registry.services.empty()) {
        auto destroy = std::move(registry.services.back());
        registry.services.pop_back();
        // One that fails to end must not keep the others alive into the next application.
        Log::Catching("Ending a service", destroy);
    }
    for (std::size_t i = 0; i < registry.statics.size(); ++i) Log::Catching("Resetting a static", registry.statics[i]);
}

}  // namespace engine::detail
