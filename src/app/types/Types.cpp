/*
 * Fills the registry for Game's constructor, the engine's types first and then the game's, one
 * group per call.
 */
#include "app/types/Types.h"

#include "engine/EngineTypes.h"

void AddAllTypes(engine::TypeRegistry& types) {
    engine::AddEngineTypes(types);
    AddCoreTypes(types);
    AddPlatformTypes(types);
    AddCharacterTypes(types);
    AddHotelTypes(types);
    AddVenueTypes(types);
    AddProgressionTypes(types);
    AddOfferTypes(types);
    AddUiTypes(types);
    AddDemoTypes(types);
}
