#pragma once

namespace engine {

class TypeRegistry;

/// Makes the engine's own behaviours known to data files.
void AddEngineTypes(TypeRegistry& types);

}  // namespace engine
