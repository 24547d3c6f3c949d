/*
 * Decides when a money box should be placed or moved, and signals it through OnShowConditionMet.
 * Update advances a cooldown, a longest wait and the time since the last purchase, while bus
 * events restart the last or ask for a check. CheckCanShow then looks at the present box. The
 * owner is expected to answer the signal with Reset, which starts both waits again.
 */
#include "offers/moneybox/IngameRewardTimer.h"

#include <algorithm>
#include <cctype>

#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/session/SessionEvents.h"
#include "offers/IngameOfferData.h"
#include "offers/moneybox/IngameRewardOffer.h"
#include "progression/unlock/UnlockEvents.h"

namespace {

/// Storage rooms are bought on the way and do not count as a purchase that wants quiet.
bool IsStorage(std::string id) {
    // The id is a copy, so lowering it leaves the event alone. tolower needs the unsigned char, as
    // negative values are undefined for it.
    std::ranges::transform(id, id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id.find("storage") != std::string::npos;
}

}  // namespace

void IngameRewardTimer::Initialize(std::shared_ptr<OfferTimerData> timerData) {
    // Data of another type gives null here, and Update then does nothing.
    data = std::dynamic_pointer_cast<IngameRewardTimerData>(timerData);
    if (data && data->events) data->events->Listener.Add(this, &IngameRewardTimer::Events_Listener);
}

void IngameRewardTimer::Deinitialize() {
    Reset();
    if (data && data->events) data->events->Listener.Remove(this, &IngameRewardTimer::Events_Listener);
}

// The time since the last purchase is kept, so quiet time runs on across boxes.
void IngameRewardTimer::Reset() {
    currentCooldown = 0;
    currentSelfShowCooldown = 0;
}

void IngameRewardTimer::Update(float deltaTime) {
    if (!data) return;
    const float quietTime = data->offerData->UpgradesBuyDelay();
    if (!CooldownDone()) currentCooldown += deltaTime;
    if (lastUpgradeTime < quietTime) lastUpgradeTime += deltaTime;
    if (!SelfShowDone()) {
        currentSelfShowCooldown += deltaTime;
        if (SelfShowDone()) CheckCanShow();
    }
    // With a cooldown of 60, a self-show delay of 120 and a quiet time of 10, a purchase at 55
    // holds the box back until 65. Purchases every 9 seconds hold it back no longer than 120.
    if ((CooldownDone() && lastUpgradeTime >= quietTime) || SelfShowDone()) CheckCanShow();
}

void IngameRewardTimer::Events_Listener(const IEvent& record) {
    if (const auto* unlock = record.As<UnlockRoomEvent>()) {
        if (!IsStorage(unlock->id)) lastUpgradeTime = 0;
    } else if (record.As<StaffEvent>()) {
        lastUpgradeTime = 0;
    } else if (const auto* stopped = record.As<OnCharacterStoppedAddingMoneyEvent>()) {
        // Running out of money skips the quiet time but not the cooldown.
        if (stopped->moneyEnded && CooldownDone()) CheckCanShow();
    }
}

void IngameRewardTimer::CheckCanShow() {
    const IngameRewardOffer* box = data->getCurrentOffer();
    // Without a box no further test is made; the callers have already checked the waits.
    if (!box) {
        OnShowConditionMet();
        return;
    }
    if (box->IsActivated() || (!CooldownDone() && !SelfShowDone())) return;
    const engine::Object* spot = data->getNearestPlayerPoint();
    if (!spot) return;
    const engine::Vec3 player = data->getPlayerPos();
    const engine::Vec3 boxAt = box->Position();
    if (glm::distance(spot->Position(), boxAt) <= 0) return;
    // Measures how much nearer the spot is than the box: with the player 12 from the box and 4
    // from the spot the gain is 8, which moves it if the minimum is 5.
    const float gain = glm::distance(player, boxAt) - glm::distance(player, spot->Position());
    if (gain > data->offerData->MinDistanceBetweenSpots()) OnShowConditionMet();
}

std::unique_ptr<IOfferTimer> OfferTimerFabric::CreateInstance(OfferType offerType) {
    if (offerType == OfferType::RwMoneyOffer) return std::make_unique<IngameRewardTimer>();
    return nullptr;
}
