/*
 * Starts and stops the hotel's offer parts along with the hotel. Initialize narrows the hotel
 * session to a GameSession, hands one or the other to the parts set in the designer, and then sets
 * off the load of the automatic offer, which finishes later on its own. A part that is not set is
 * skipped.
 */
#include "offers/HotelOffersController.h"

#include "core/debug/Debug.h"
#include "core/session/GameSession.h"
#include "core/session/IGameSession.h"
#include "hotel/parts/IHotelSession.h"
#include "offers/autooffer/AutoOfferrRewardController.h"
#include "offers/boosters/TimeLimitedOffersController.h"
#include "offers/moneybox/IngameOfferController.h"

void HotelOffersController::Initialize(engine::Ref<IHotelSession> session) {
    hotelSession = session;
    // Some parts take the concrete GameSession, so the interface is cast down; a session of
    // another class leaves this empty, and then no part is started.
    gameSession = engine::Ref<GameSession>(dynamic_cast<GameSession*>(&session->AsGameSession()));
    if (!gameSession) {
        Debug::LogError("The hotel's offers need a game session", this);
        return;
    }
    if (ingameOfferController) ingameOfferController->Initialize(*gameSession);
    if (vipController) vipController->Initialize(session);
    if (timeOffersController) timeOffersController->Initialize(*gameSession);
    if (transportController) transportController->Initialize(session);
    // The task is not awaited, so Initialize can return while the template is still loading.
    if (!autoOfferCtrlObj) LoadAutoOffer();
}

engine::Task<> HotelOffersController::LoadAutoOffer() {
    autoOfferCtrlObj = co_await engine::Template::Load(std::string(kAutoOfferAddress));
    auto& created = autoOfferCtrlObj.Instantiate<AutoOfferrRewardController>({.parent = &GetObject()});
    autoOffer = created;
    if (gameSession) created.Init(*gameSession);
}

void HotelOffersController::Deinitialize() {
    if (ingameOfferController) ingameOfferController->Deinitialize();
    if (vipController) vipController->Deinitialize();
    if (timeOffersController) timeOffersController->Deinitialize();
    if (transportController) transportController->Deinitialize();
}
