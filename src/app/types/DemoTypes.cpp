/*
 * Registers the demo scene's one behaviour beside the game's own.
 */
#include "app/demo/LightSwitchDemo.h"
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"

void AddDemoTypes(engine::TypeRegistry& types) { types.Add<LightSwitchDemo>(); }
