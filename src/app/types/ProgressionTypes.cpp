#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "progression/missions/DailyMissionController.h"

void AddProgressionTypes(engine::TypeRegistry& types) { types.Add<DailyMissionController>(); }
