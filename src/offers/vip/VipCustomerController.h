#pragma once

#include <memory>
#include <string>

#include "core/reactive/State.h"
#include "engine/Engine.h"
#include "hotel/parts/IHotelPart.h"
#include "offers/vip/VipEvents.h"
#include "progression/upgrades/ICondition.h"

class GameSession;
class ICustomer;
class IngameOfferData;
class Reception;
class VipCustomer;

/// The VIP guest's visits to one hotel: after the come delay a VIP walks in, waits at its point for the stay
/// duration and offers itself for a video; watched, the reception seats it in a room, and it throws tips on its way
/// there and out. Then the delay starts again. Nothing of it is saved.
class VipCustomerController : public engine::Behaviour, public IHotelPart {
public:
    using VipClientState = ::VipClientState;
    static constexpr std::string_view kLaunchedKey = "WasVipLaunched";

    void OnFrame() override;

    /// The offer hub's way in: the hotel's session is a game session.
    void Initialize(engine::Ref<IHotelSession> session) override;
    void Initialize(GameSession& session);
    void Deinitialize() override;
    /// The HUD badge: the camera shows the waiting point.
    void ShowVip();

    /// The tutorial's: whether it has brought a VIP already.
    static bool WasVipLaunched();
    static void SetWasVipLaunched(bool value);

    VipClientState CurrentState() const { return state ? state->currentState : VipClientState::None; }
    engine::Ref<VipCustomer> Vip() const { return vip; }

private:
    engine::Task<> CreateVip();
    void OnVipRwWatched();
    engine::Task<> ReleaseVip(bool hasTimeElapsed);
    void State_OnChangeState(VipClientState prevState, VipClientState newState);
    void VipUnlockCondition_OnConditionFullfiled();
    void SetBadge(bool isShowing);
    float Progress() const;
    std::string TimeLeft() const;
    float StayDuration() const;

    std::shared_ptr<ICondition> vipUnlockCondition;
    engine::Ref<engine::Object> vipComePoint;
    engine::Ref<engine::Object> exitPoint;
    engine::Ref<engine::Object> temporaryTargetPoint;
    bool canShowVip = false;
    std::unique_ptr<State<VipClientState>> state;
    float currentVipComeTimer = 0;
    float currentVipStayTimer = 0;
    engine::Ref<VipCustomer> vip;
    const IngameOfferData* data = nullptr;
    engine::Ref<GameSession> session;
    engine::Ref<Reception> reception;

    DESIGNER_FIELDS(vipUnlockCondition, vipComePoint, exitPoint, temporaryTargetPoint)
};
