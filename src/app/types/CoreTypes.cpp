/*
 * Registers the behaviours the rest of the game builds on: sound, pooling, simple scene
 * animations, triggers, screens, popups, buttons, tabs and the boot and session objects. All of it
 * goes into the registry passed in, and nothing is kept here.
 */
#include "app/types/Types.h"
#include "core/audio/SoundWrapper.h"
#include "core/audio/SoundsManager.h"
#include "core/boot/Boot.h"
#include "core/effects/AutoDestroyable.h"
#include "core/effects/AutoDisable.h"
#include "core/effects/VibrationManager.h"
#include "core/pool/PoolManager.h"
#include "core/pool/PoolObject.h"
#include "core/scene/BreathSimpleAnim.h"
#include "core/scene/FollowDirection.h"
#include "core/scene/LookAt.h"
#include "core/scene/ShakeSimpleAnim.h"
#include "core/scene/TriggerEnterForwarder.h"
#include "core/scene/TriggerForwarder.h"
#include "core/scene/UW.h"
#include "core/scene/WagSimpleAnim.h"
#include "core/session/GameSession.h"
#include "core/ui/Bubble.h"
#include "core/ui/ButtonScaleBehaviour.h"
#include "core/ui/ButtonSoundBehaviour.h"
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
    // SoundsManager needs its namespace spelt out because this function stands in the global one;
    // ButtonScaleBehaviour below does too.
    types.Add<SoundWrapper, tzk::SoundsManager>();
    types.Add<AutoDestroyable, AutoDisable, VibrationManager>();
    types.Add<PoolManager, PoolObject>();
    types.Add<FollowDirection, LookAt, BreathSimpleAnim, WagSimpleAnim, ShakeSimpleAnim, UW>();
    types.Add<TriggerEnterForwarder, TriggerForwarder>();
    // ScreenBase, PopupBase and LoaderBarHandler arrive through other headers, so dropping an
    // include that looks unused can break this list.
    types.Add<UIController, ScreenManager, PopupManager, ScreenBase, PopupBase, LoaderScreen, LoaderBarHandler>();
    // General buttons only: RewardedButton is registered by AddOfferTypes, MapButton and
    // UseCustomizeButton by AddUiTypes.
    types.Add<LocalizedText, SimpleButton, ButtonWithText, SwitchableButton, ExampleButton, MultiClickButton,
              Modules::UiKit::ButtonScaleBehaviour, ButtonSoundBehaviour>();
    // CustomizeTabContent and the staff tabs are not here but in AddUiTypes.
    types.Add<Tabs, TabBtn, TabContent, ListItem, BuyItem, Indicator, Bubble>();
    types.Add<Boot, GameSession>();
}
