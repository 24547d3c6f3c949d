#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes every behaviour of the engine and the game known to data files.
void AddAllTypes(engine::TypeRegistry& types);

void AddCoreTypes(engine::TypeRegistry& types);
void AddPlatformTypes(engine::TypeRegistry& types);
void AddCharacterTypes(engine::TypeRegistry& types);
void AddHotelTypes(engine::TypeRegistry& types);
void AddVenueTypes(engine::TypeRegistry& types);
void AddProgressionTypes(engine::TypeRegistry& types);
void AddOfferTypes(engine::TypeRegistry& types);
void AddUiTypes(engine::TypeRegistry& types);
/// Behaviours of the demo scene that stands in for the game's start-up.
void AddDemoTypes(engine::TypeRegistry& types);
