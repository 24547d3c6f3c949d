/*
 * Puts a rewarded money box on the active spot nearest the player and replaces or removes it
 * later. Initialize waits for an optional condition, then CreateOfferTimer builds the timer that
 * OnFrame feeds. When the timer signals, the old box is released and PlaceBox loads the new model
 * asynchronously. A box whose reward was taken reports back, is released and restarts the timer.
 * The timer shares timerData with this class, so cooldowns changed here take effect while it runs.
 */
#include "offers/moneybox/IngameOfferController.h"

#include <limits>

#include "core/data/GameData.h"
#include "core/session/GameSession.h"
#include "core/session/SessionSeams.h"
#include "core/storage/PreferenceStore.h"
#include "hotel/Hotel.h"
#include "offers/IngameOfferData.h"
#include "offers/moneybox/IngameRewardOffer.h"
#include "platform/AnalyticsRewardOfferEvent.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "progression/upgrades/ICondition.h"
#include "sdk/LumKit.h"

namespace {

engine::Ref<Hotel> HotelOf(const GameSession& session) {
    const engine::Object* object = session.HotelObject();
    return object ? object->Get<Hotel>() : engine::Ref<Hotel>();
}

bool IsFirstHotel(const GameSession& session) {
    const engine::Ref<Hotel> hotel = HotelOf(session);
    return hotel && hotel->Id() == HotelId::Hotel_1;
}

}  // namespace

void IngameOfferController::Initialize(GameSession& gameSession) {
    session = gameSession;
    data = &gameSession.Data().ingameOfferData;
    isRunning = true;
    // Remove before Add keeps a single subscription when Initialize runs again.
    gameSession.UnlockHandler.Remove(this, &IngameOfferController::ResetFre);
    gameSession.UnlockHandler.Add(this, &IngameOfferController::ResetFre);
    // With instant offers off no timer is made, and OnFrame and ResetFre then find nothing to do.
    if (LumKit::gameConfig().areInstantOffersEnabled == 0) return;
    if (offerSpawnCondition) {
        // The condition is initialized before it is asked. If it already holds, the timer starts
        // at once; otherwise the handler starts it later.
        offerSpawnCondition->Initialize();
        if (!offerSpawnCondition->IsTrue()) {
            offerSpawnCondition->OnConditionFullfiled.Add(this, &IngameOfferController::Condition_OnConditionFullfiled);
            return;
        }
        ForgetCondition();
    }
    CreateOfferTimer();
}

void IngameOfferController::Condition_OnConditionFullfiled() {
    // The signal alone is not enough: the condition must still exist and hold.
    if (!offerSpawnCondition || !offerSpawnCondition->IsTrue()) return;
    ForgetCondition();
    CreateOfferTimer();
}

// Callers check that the condition exists. After the reset a later Initialize goes straight to the
// timer.
void IngameOfferController::ForgetCondition() {
    offerSpawnCondition->OnConditionFullfiled.Remove(this, &IngameOfferController::Condition_OnConditionFullfiled);
    offerSpawnCondition->Deinitialize();
    offerSpawnCondition.reset();
}

void IngameOfferController::CreateOfferTimer() {
    ingameOfferTimer = OfferTimerFabric::CreateInstance(OfferType::RwMoneyOffer);
    // With the enum name Hotel_1 the key read below is "WasLastUpgradeUnlockedZone_4_Hotel_1".
    const std::string gate =
        std::string(IngameOfferController::kFirstHotelGate) + "_" + std::string(engine::EnumName(HotelId::Hotel_1));
    // The shorter wait applies in the first hotel until the stored flag is 1. A cooldown of 60
    // seconds then becomes 60 * 0.3 = 18.
    const bool gated = IsFirstHotel(*session) && PreferenceStore::GetInt("WasLastUpgradeUnlocked" + gate) != 1;
    const float factor = gated ? kFirstHotelFactor : 1;
    timerData = std::make_shared<IngameRewardTimer::IngameRewardTimerData>();
    // The callbacks are asked at each check, so the timer sees the present box, spot and player.
    // They hold this controller, which must therefore outlive the timer.
    timerData->getCurrentOffer = [this] { return activeOffer.Get(); };
    timerData->getNearestPlayerPoint = [this] { return GetBoosterSpawnPosition(); };
    timerData->getPlayerPos = [this] { return PlayerPosition(); };
    timerData->offerData = data;
    timerData->events = &session->Events();
    timerData->cooldown = data->MoneyRwOfferCooldown() * factor;
    timerData->selfShowDelay = data->MoneyRwOfferForceShowCooldown() * factor;
    ingameOfferTimer->Initialize(timerData);
    ingameOfferTimer->OnShowConditionMet.Add(this, &IngameOfferController::IngameOfferTimer_OnShowConditionMet);
}

// Elapsed time is kept when the full values return: if 18 seconds were enough before, the same
// count must now go on to 60. An unlock that comes before the timer exists is ignored, since
// CreateOfferTimer reads the stored flag itself.
void IngameOfferController::ResetFre(const std::string& id) {
    if (!timerData || id != kFirstHotelGate || !IsFirstHotel(*session)) return;
    timerData->cooldown = data->MoneyRwOfferCooldown();
    timerData->selfShowDelay = data->MoneyRwOfferForceShowCooldown();
}

void IngameOfferController::OnFrame() {
    if (ingameOfferTimer) ingameOfferTimer->Update(engine::Time::Delta());
}

void IngameOfferController::Deinitialize() {
    // Cleared first, so a model still loading is dropped by PlaceBox when it arrives.
    isRunning = false;
    if (offerSpawnCondition) ForgetCondition();
    if (ingameOfferTimer) {
        ingameOfferTimer->OnShowConditionMet.Remove(this, &IngameOfferController::IngameOfferTimer_OnShowConditionMet);
        ingameOfferTimer->Deinitialize();
        ingameOfferTimer.reset();
    }
    if (activeOffer) {
        activeOffer->OnOfferElapsed.Remove(this, &IngameOfferController::ActiveOffer_OnOfferElapsed);
        activeOffer->Deinitialize();
    }
}

// Returns null when no spot is active. Of two spots equally far away the earlier in the list wins,
// because the comparison is strict.
engine::Object* IngameOfferController::GetBoosterSpawnPosition() const {
    engine::Object* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    const engine::Vec3 player = PlayerPosition();
    for (const engine::Ref<engine::Object>& spot : moneyOfferSpawnPoints) {
        if (!spot || !spot->IsActive()) continue;
        const float distance = glm::distance(spot->Position(), player);
        if (distance < nearestDistance) {
            nearest = spot.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Without a session, hotel or player the world origin stands in, and distances are measured from
// there.
engine::Vec3 IngameOfferController::PlayerPosition() const {
    const engine::Ref<Hotel> hotel = session ? HotelOf(*session) : engine::Ref<Hotel>();
    const engine::Ref<engine::Object> player = hotel ? hotel->PlayerObject() : engine::Ref<engine::Object>();
    return player ? player->Position() : engine::Vec3{0};
}

void IngameOfferController::IngameOfferTimer_OnShowConditionMet() {
    if (activeOffer) {
        // The reference is taken before activeOffer is emptied, so the member no longer names the
        // box while it is being destroyed.
        IngameRewardOffer& old = *activeOffer;
        activeOffer = {};
        Release(old);
    }
    // Level 0 is used while nobody has set the level source.
    const int level = SessionSeams::AnalyticsLevel() ? SessionSeams::AnalyticsLevel()() : 0;
    const Price reward = data->GetCurrentOfferReward(level);
    const MoneyOfferIconByPrice* look = data->GetMoneyOfferByMoneyAmount(reward);
    // Counted even if no box follows, so an older load still under way becomes out of date.
    ++placings;
    if (look && look->prefab) PlaceBox(placings, look->prefab.Address(), reward, *look);
    // The wait restarts with the request, not with the model's arrival. Otherwise the timer would
    // ask again each frame while no box stands. If no look was found, it tries again after the
    // next wait.
    ingameOfferTimer->Reset();
}

// Address, reward and look are taken by value because the coroutine goes on after its caller has
// returned.
engine::Task<> IngameOfferController::PlaceBox(int placing, std::string address, Price reward,
                                               MoneyOfferIconByPrice look) {
    const engine::Template model = co_await engine::Template::Load(std::move(address));
    // If box 3 is still loading when box 4 is asked for, placings is 4 and box 3 ends here.
    if (placing != placings || !isRunning) co_return;
    // The spot is chosen after the load, since the player may have moved meanwhile.
    engine::Object* spot = GetBoosterSpawnPosition();
    auto& box = model.Instantiate<IngameRewardOffer>({.parent = spot});
    box.GetObject().SetLocalPosition(engine::Vec3{0});
    box.GetObject().SetLocalRotation(engine::kNoRotation);
    activeOffer = box;
    session->Events().Emit(AnalyticsRewardOfferEvent(std::string(IngameRewardOffer::kAnalyticsId),
                                                     RewardOfferState::OfferShown, reward.value));
    box.Initialize(*session, reward, look);
    box.OnOfferElapsed.Add(this, &IngameOfferController::ActiveOffer_OnOfferElapsed);
}

void IngameOfferController::ActiveOffer_OnOfferElapsed(IngameRewardOffer& box) {
    // Cleared only if it still names this box, so a newer one is not forgotten.
    if (activeOffer == &box) activeOffer = {};
    Release(box);
    if (ingameOfferTimer) ingameOfferTimer->Reset();
}

// The handler comes off before the box is hidden and destroyed, so it cannot report back here
// again.
void IngameOfferController::Release(IngameRewardOffer& box) {
    box.OnOfferElapsed.Remove(this, &IngameOfferController::ActiveOffer_OnOfferElapsed);
    box.Deinitialize();
    box.GetObject().Destroy();
}
