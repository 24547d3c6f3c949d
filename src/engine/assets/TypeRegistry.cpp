#include "engine/assets/TypeRegistry.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace engine {

void TypeRegistry::AddBehaviour(const std::type_info& type, BehaviourType description) {
    const auto named = byName.find(description.name);
    const auto known = byType.find(type);
    if (named != byName.end() && (known == byType.end() || &known->second != named->second)) {
        // Two classes of one name in different namespaces: data files could not tell them apart.
        Log::Error(fmt::format("Two behaviour types are called {}; the second is left out", description.name));
        return;
    }
    // Elements of an unordered_map keep their address, so byName may point into byType.
    BehaviourType& stored = byType.insert_or_assign(type, description).first->second;
    byName[stored.name] = &stored;
}

const TypeRegistry::BehaviourType* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TypeRegistry::BehaviourType* TypeRegistry::Find(const Behaviour& behaviour) const {
    const auto found = byType.find(typeid(behaviour));
    return found == byType.end() ? nullptr : &found->second;
}

}  // namespace engine
