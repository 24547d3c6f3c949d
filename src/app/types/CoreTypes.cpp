#include "app/types/Types.h"
#include "core/ui/Bubble.h"
#include "core/ui/ButtonScaleBehaviour.h"
#include "core/ui/BuyItem.h"
#include "core/ui/ExampleButton.h"
#include "core/ui/Indicator.h"
#include "core/ui/LoaderScreen.h"
#include "core/ui/LocalizedText.h"
#include "core/ui/MultiClickButton.h"
#include "core/ui/PopupManager.h"
#include "core/ui/ScreenManager.h"
#include "core/ui/SwitchableButton.h"
#include "core/ui/TabBtn.h"
#include "core/ui/TabContent.h"
#include "core/ui/Tabs.h"
#include "core/ui/UIController.h"
#include "engine/assets/TypeRegistry.h"

void AddCoreTypes(engine::TypeRegistry& types) {
    types.Add<UIController, ScreenManager, PopupManager, ScreenBase, PopupBase, LoaderScreen, LoaderBarHandler>();
    types.Add<LocalizedText, SimpleButton, ButtonWithText, SwitchableButton, ExampleButton, MultiClickButton,
              Modules::UiKit::ButtonScaleBehaviour>();
    types.Add<Tabs, TabBtn, TabContent, ListItem, BuyItem, Indicator, Bubble>();
}
