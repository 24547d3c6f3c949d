#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "ui/hud/HudScreen.h"
#include "ui/hud/MoneyCounter.h"
#include "ui/hud/StarsBar.h"
#include "ui/stars/NewItemSlot.h"
#include "ui/stars/StarsPopup.h"

void AddUiTypes(engine::TypeRegistry& types) {
    types.Add<HudScreen, MoneyCounter, StarsBar>();
    types.Add<StarsPopup, NewItemSlot>();
}
