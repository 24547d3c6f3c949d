/*
 * Brings VIP guests into the hotel one at a time and leads each through its visit. The state goes
 * None, Create, Come, Wait; from there a time-out leads by GoAway back to None, while a watched
 * video leads through GoToRoom and GoAway to None. OnFrame drives the two timed steps, the delay
 * before a guest comes and the length of its wait; coroutines and callbacks drive the rest.
 * OnFrame acts only in None and Wait, so the other states also serve as a lock against a second
 * guest.
 */
#include "offers/vip/VipCustomerController.h"

#include <algorithm>

#include "characters/guests/CustomersController.h"
#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/events/CoreEvents.h"
#include "core/session/GameSession.h"
#include "core/storage/PreferenceStore.h"
#include "core/ui/UIController.h"
#include "core/util/Extensions.h"
#include "hotel/reception/Reception.h"
#include "offers/IngameOfferData.h"
#include "offers/vip/VipCustomer.h"
#include "platform/AnalyticsRewardOfferEvent.h"
#include "sdk/LumKit.h"
#include "ui/hud/HudScreen.h"

bool VipCustomerController::WasVipLaunched() { return PreferenceStore::GetInt(kLaunchedKey) == 1; }

void VipCustomerController::SetWasVipLaunched(bool value) { PreferenceStore::SetInt(kLaunchedKey, value ? 1 : 0); }

void VipCustomerController::Initialize(engine::Ref<IHotelSession> hotelSession) {
    // With any other kind of session the controller stays idle.
    if (auto* gameSession = dynamic_cast<GameSession*>(&hotelSession->AsGameSession())) Initialize(*gameSession);
}

void VipCustomerController::Initialize(GameSession& gameSession) {
    // Left here, canShowVip stays false and state stays null, and OnFrame does nothing.
    if (!LumKit::gameConfig().isVipEnabled) return;
    session = gameSession;
    data = &gameSession.Data().ingameOfferData;
    if (::Hotel* hotel = gameSession.Hotel()) reception = hotel->GetReception();
    state = std::make_unique<State<VipClientState>>();
    state->SetState(VipClientState::None);
    // Connected after the first SetState, so setting up sends no state event.
    state->OnChangeState.Add(this, &VipCustomerController::State_OnChangeState);
    if (vipUnlockCondition) {
        vipUnlockCondition->Initialize();
        if (!vipUnlockCondition->IsTrue()) {
            vipUnlockCondition->OnConditionFullfiled.Add(
                this, &VipCustomerController::VipUnlockCondition_OnConditionFullfiled);
            // The condition is kept alive here; its handler does the rest of the set-up when it is
            // fulfilled.
            return;
        }
        vipUnlockCondition->Deinitialize();
        vipUnlockCondition.reset();
    }
    // When the condition already holds, the first guest still waits out vipComeDelay in OnFrame.
    canShowVip = true;
}

void VipCustomerController::Deinitialize() {
    if (!vipUnlockCondition) return;
    vipUnlockCondition->OnConditionFullfiled.Remove(this,
                                                    &VipCustomerController::VipUnlockCondition_OnConditionFullfiled);
    vipUnlockCondition->Deinitialize();
    vipUnlockCondition.reset();
}

void VipCustomerController::VipUnlockCondition_OnConditionFullfiled() {
    if (!vipUnlockCondition) return;
    vipUnlockCondition->OnConditionFullfiled.Remove(this,
                                                    &VipCustomerController::VipUnlockCondition_OnConditionFullfiled);
    vipUnlockCondition->Deinitialize();
    vipUnlockCondition.reset();
    canShowVip = true;
    // A VIP unlocked during play comes at once, without the delay. Leaving None before the guest
    // is made keeps OnFrame from counting towards another one while the coroutine waits.
    state->SetState(VipClientState::Create);
    CreateVip();
}

void VipCustomerController::OnFrame() {
    if (!canShowVip || !state || !data || !data->CurrentOffersInfo()) return;
    if (state->currentState == VipClientState::None) {
        // The delay counts only in None, that is, while no visit is under way.
        currentVipComeTimer += engine::Time::Delta();
        if (currentVipComeTimer >= data->CurrentOffersInfo()->vipComeDelay) {
            state->SetState(VipClientState::Create);
            CreateVip();
        }
        return;
    }
    if (state->currentState != VipClientState::Wait) return;
    // The clamp keeps Progress from going below 0 and TimeLeft from going negative. With a stay of
    // 30, 29.9 plus a frame of 0.2 is held at 30, which the test below takes as time up.
    currentVipStayTimer = std::clamp(currentVipStayTimer + engine::Time::Delta(), 0.0f, StayDuration());
    // The time-out waits while the popup is open.
    if (currentVipStayTimer < StayDuration() || !vip || vip->IsPopupActivated()) return;
    vip->ChangeActiveZoneVisibility(false);
    SetBadge(false);
    if (::Hotel* hotel = session->Hotel()) {
        if (auto guests = hotel->CustomersController().As<CustomersController>())
            guests->ReleaseCustomerFromDuty(*vip, CustomersController::CustomerDuty::RoomRent);
    }
    // Reset on both ways out of a visit, so the next guest waits the full delay.
    currentVipComeTimer = 0;
    // Listeners get both changes in a row: GoAway for the departure, then None, which starts the
    // delay again.
    state->SetState(VipClientState::GoAway);
    state->SetState(VipClientState::None);
}

// Callers set Create first. The guest is made and walked in asynchronously, so what was true
// before a co_await has to be checked again after it.
engine::Task<> VipCustomerController::CreateVip() {
    ::Hotel* hotel = session ? session->Hotel() : nullptr;
    const auto guests = hotel ? hotel->CustomersController().As<CustomersController>() : nullptr;
    if (!guests) co_return;
    const engine::Ref<Customer> made = co_await guests->CreateVipCustomer(GetObject(), hotel->MainEntrance());
    vip = made.As<VipCustomer>();
    if (!vip) {
        Debug::LogError("The VIP guest's template has no VipCustomer", this);
        co_return;
    }
    const IngameOfferInfo& settings = *data->CurrentOffersInfo();
    vip->Initialize(*session, engine::Guarded(this, [this] { OnVipRwWatched(); }), settings.vipTips,
                    settings.tipsThrowRate);
    state->SetState(VipClientState::Come);
    // A reference of its own, so the check after the walk is about this guest, whatever the member
    // holds by then.
    const engine::Ref<VipCustomer> walking = vip;
    if (vipComePoint) co_await walking->SetDestination(vipComePoint->Position(), vipComePoint->Forward());
    if (!walking) co_return;
    // Cleared before Wait, since OnFrame begins to count as soon as that state is set.
    currentVipStayTimer = 0;
    // This change also shows the zone and the sign, through State_OnChangeState, so the offer can
    // be opened from here on.
    state->SetState(VipClientState::Wait);
    session->Events().Emit(
        AnalyticsRewardOfferEvent(std::string(VipCustomer::kAnalyticsId), RewardOfferState::OfferShown, 0));
    SetBadge(true);
}

void VipCustomerController::State_OnChangeState(VipClientState prevState, VipClientState newState) {
    if (newState == VipClientState::Wait && vip) vip->ChangeActiveZoneVisibility(true);
    if (session) session->Events().Emit(OnVipCustomerStateChanged(vip, prevState, newState));
}

// Called from the guest's ClosePopup after a watched video. Leaving Wait stops the stay timer, so
// the guest can no longer time out on its way to the room.
void VipCustomerController::OnVipRwWatched() {
    if (!vip) return;
    vip->ChangeActiveZoneVisibility(false);
    SetBadge(false);
    state->SetState(VipClientState::GoToRoom);
    session->Events().Emit(
        AnalyticsRewardOfferEvent(std::string(VipCustomer::kAnalyticsId), RewardOfferState::OfferGet, 0));
    // Not awaited: the guest sets off while the reception is asked in the same call.
    if (temporaryTargetPoint) vip->SetDestination(temporaryTargetPoint->Position());
    if (!reception) return;
    reception->SendVipCustomer(vip, engine::Guarded(this, [this](engine::Ref<ICustomer> guest) {
                                   // The callback brings a guest as ICustomer, so vip is converted
                                   // to that base before the pointers are compared. Any other
                                   // guest is ignored.
                                   if (guest && vip && guest.Get() == static_cast<ICustomer*>(vip.Get()))
                                       ReleaseVip(false);
                               }));
}

engine::Task<> VipCustomerController::ReleaseVip(bool /*hasTimeElapsed*/) {
    state->SetState(VipClientState::GoAway);
    const engine::Ref<VipCustomer> leaving = vip;
    // Tips fall for the length of the walk to the exit. Without an exit point they are switched on
    // and off within one call, and none is thrown.
    leaving->SetMoneyThrowState(true);
    if (exitPoint) co_await leaving->SetDestination(exitPoint->Position(), exitPoint->Forward());
    // The guest may be destroyed during the walk; the visit is then not closed from here.
    if (!leaving) co_return;
    leaving->SetMoneyThrowState(false);
    if (::Hotel* hotel = session->Hotel()) {
        // Released only after the walk, so the guest stays in the controller's hands until it
        // reaches the exit. The time-out in OnFrame releases it at once instead.
        if (auto guests = hotel->CustomersController().As<CustomersController>())
            guests->ReleaseCustomerFromDuty(*leaving, CustomersController::CustomerDuty::RoomRent);
    }
    currentVipComeTimer = 0;
    state->SetState(VipClientState::None);
}

void VipCustomerController::ShowVip() {
    // Sends the place where the guest waits, not the guest, so it doesn't depend on one being
    // there.
    if (session) session->Events().Emit(SimpleShowEvent(0, vipComePoint));
}

void VipCustomerController::SetBadge(bool isShowing) {
    const auto ui = UIController::Instance();
    auto* hud = ui ? dynamic_cast<HudScreen*>(ui->Screens().ActiveScreen()) : nullptr;
    // Without the HUD as the active screen the badge is left as it is; the visit goes on
    // regardless.
    if (!hud) return;
    if (!isShowing) {
        hud->UpdateNotificationState(NotificationType::Vip, {}, {}, {}, false);
        return;
    }
    // The badge gets functions rather than values, so it can ask for the current progress and time
    // whenever it redraws.
    hud->UpdateNotificationState(NotificationType::Vip, engine::Guarded(this, [this] { return Progress(); }),
                                 engine::Guarded(this, [this] { return TimeLeft(); }),
                                 engine::Guarded(this, [this] { ShowVip(); }), true);
}

float VipCustomerController::StayDuration() const {
    return data && data->CurrentOffersInfo() ? data->CurrentOffersInfo()->vipStayDuration : 0;
}

float VipCustomerController::Progress() const {
    const float duration = StayDuration();
    // The share of the wait that is left: 7.5 of 30 seconds gone gives 0.75. A stay of 0 gives 0
    // instead of a division by zero.
    return duration > 0 ? 1 - currentVipStayTimer / duration : 0;
}

std::string VipCustomerController::TimeLeft() const {
    // Counts down: after 7.5 of 30 seconds it formats 22.5.
    return Extensions::FloatToTimeFormat(StayDuration() - currentVipStayTimer, false);
}
