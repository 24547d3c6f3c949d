#pragma once

namespace engine {

class TypeRegistry;

/// The interface's behaviours, for data files.
void AddUiTypes(TypeRegistry& types);

}  // namespace engine
