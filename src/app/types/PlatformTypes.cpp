/*
 * Registers the behaviours around the publisher's platform: the SDK manager, analytics, inactivity
 * and rating triggers, and the platform's own dialogs and cards. The order of the calls follows
 * the grouping by namespace.
 */
#include "app/types/Types.h"
#include "core/debug/CheatPanel.h"
#include "engine/assets/TypeRegistry.h"
#include "platform/SDKManager.h"
#include "platform/ads/InactivityTracker.h"
#include "platform/ads/RateUsTrigger.h"
#include "platform/analytics/Analytics.h"
#include "platform/ui/JVDebugDialog.h"
#include "platform/ui/NativeAutoAdapt.h"
#include "platform/ui/OppoBearingPopup.h"
#include "platform/ui/PopupExitGame.h"
#include "platform/ui/PublisherCards.h"
#include "platform/ui/QvExit.h"
#include "platform/ui/QvLoading.h"
#include "platform/ui/QvMiniVideo.h"
#include "platform/ui/QvNativeAd.h"
#include "platform/ui/QvTips.h"
#include "platform/ui/QvUIModules.h"
#include "platform/ui/VideoLogoConfig.h"

void AddPlatformTypes(engine::TypeRegistry& types) {
    // The manager sits in QV itself, while the dialogs below sit in QV::UI.
    types.Add<QV::SDKManager>();
    types.Add<Analytics>();
    types.Add<InactivityTracker, RateUsTrigger>();
    types.Add<QV::UI::QvUIModules>();
    types.Add<QV::UI::QvTips>();
    types.Add<QV::UI::QvExit>();
    types.Add<QV::UI::QvLoading>();
    types.Add<QV::UI::QvNativeAd>();
    types.Add<QV::UI::QvMiniVideo>();
    types.Add<QV::UI::PopupExitGame>();
    types.Add<QV::UI::PublisherCards>();
    // From here on the types are in the global namespace, although their headers share the
    // platform/ui folder with the QV::UI ones.
    types.Add<NativeAutoAdapt>();
    types.Add<VideoLogoConfig>();
    types.Add<JVDebugDialog>();
    types.Add<OppoBearingPopup>();
    // the testers' panel lives in the platform's interface
    types.Add<CheatPanel>();
}
