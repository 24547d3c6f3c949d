/*
 * Pairs rooms, receptionists and guests, and carries each guest from the desk to the end of the
 * stay. Working calls PairOnce once a frame, and each match starts a Serve that runs beside the
 * loop: the guest walks up, the ring fills, the rent lands on the pile, and
 * SendCustomerToAppartment takes over. SendVipCustomer uses the same room visit but skips the
 * desk, and holds the loop back through isStopped while it looks for a room. Guests, rooms and
 * rings can disappear during a wait, so references are tested again afterwards.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/audio/SoundService.h"
#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/effects/VibrationService.h"
#include "core/money/Price.h"
#include "core/services/ServiceLocator.h"
#include "core/ui/Indicator.h"
#include "engine/tween/Tweens.h"
#include "hotel/Hotel.h"
#include "hotel/money/MoneySources.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/parts/IReceptionReports.h"
#include "hotel/parts/IRooms.h"
#include "hotel/reception/Concierge.h"
#include "hotel/reception/Reception.h"
#include "hotel/reception/ReceptionZone.h"

engine::Task<> Reception::Working() {
    while (isWorking) {
        co_await engine::EndOfFrame();
        // OnDestroy may have cleared the flag while the loop was waiting for the end of the frame.
        if (!isWorking) co_return;
        if (isStopped) continue;
        PairOnce();
        UpdateVisibilityIndicators();
    }
}

void Reception::PairOnce() {
    const engine::Ref<IRooms> rooms = hotel->Rooms();
    if (!rooms) return;
    const engine::Ref<IApartment> room = rooms->GetFreeApartment();
    if (!room) return;
    const engine::Ref<Concierge> concierge = GetFreeConcierge();
    if (!concierge) return;
    // Taken last, because GetNexCustomer removes the guest from the queue: without a room or a
    // receptionist the guest must stay in line.
    const engine::Ref<ICustomer> guest = GetNexCustomer(concierge->Id());
    if (guest) Serve(room, concierge, guest);
}

void Reception::UpdateVisibilityIndicators() {
    for (auto& [id, ring] : indicators) {
        // A ring that is filling stays visible even before the first arrival has been recorded.
        if (ring) ring->SetActive(ring->InProcess() || isCustomerAtReception);
    }
}

engine::Task<> Reception::Serve(engine::Ref<IApartment> room, engine::Ref<Concierge> concierge,
                                engine::Ref<ICustomer> customer) {
    const ConciergeId desk = concierge->Id();
    // Receptionist and room are both claimed before the first wait, because PairOnce runs again
    // next frame and would otherwise pick the same pair.
    concierge->SetFree(false);
    room->SetReserved();
    if (TutorialAtFirstCustomer() && session->Data().currentRemoteData) {
        customer->SetTopSpeed(session->Data().currentRemoteData->firstCustomerMovementSpeed);
    }
    customer->SetDestination(ServePoint(desk).Position());
    co_await customer->WaitStopped();

    const engine::Ref<Indicator> ring = GetIndicator(desk);
    if (!ring || !customer) co_return;
    const engine::Ref<SoundService> sounds = ServiceLocator<SoundService>::Get();
    engine::Ref<SoundWrapper> fillSound;
    if (zone && zone->HasPlayer() && sounds) fillSound = sounds->Play(SoundType::cleaning_process);

    // Shared by the tween's callback and the wait below, so the value lives as long as either
    // still uses it.
    auto filled = std::make_shared<float>(0);
    engine::Tweens::Between<float>(*ring, 0, 1, kServeTime, [ring, filled](float value) {
        *filled = value;
        ring->SetProgress(value);
    });
    // A ring that disappears ends the wait too; its tween might never bring the value to 1.
    // Normally the fill takes 1.5 seconds.
    co_await engine::Until([ring, filled] { return !ring || *filled >= 1; });
    if (sounds && fillSound) sounds->Stop(fillSound);
    if (!customer) co_return;

    const bool noStaffActive =
        std::ranges::none_of(concierges, [](const auto& c) { return c && c->GetObject().IsActive(); });
    const bool playerHere = zone && zone->HasPlayer();
    IReceptionReports* reports = session->ReceptionReports();
    // Clears the alert. The second argument is true when the player stands in the zone, or when no
    // listed receptionist is active.
    if (reports) reports->ZoneState(false, playerHere || noStaffActive);
    if (playerHere) {
        if (sounds) sounds->Play(SoundType::reception_bell);
        if (const engine::Ref<VibrationService> haptics = ServiceLocator<VibrationService>::Get()) {
            haptics->PlayVibration(HapticType::LightImpact);
        }
    }

    // A level without an income row is logged and pays nothing, but the guest still goes to the
    // room.
    if (const RoomIncomeInfo* income = session->Data().GetUpgradeRoomData(room->Level())) {
        hotel->StackMoney(*stack, customer->GuestPosition() + engine::kUp * kRentHeight, income->rentPrice, true);
    } else {
        Debug::LogError(fmt::format("No rent for a room of level {}", room->Level()));
    }
    const bool byPlayer = std::ranges::any_of(concierges, [](const auto& c) { return c && c->IsPlayer(); });
    const engine::Ref<IRooms> rooms = hotel->Rooms();
    if (reports) reports->ServeCustomerComplete(desk, customer, room, byPlayer, rooms && rooms->GetFreeApartment());

    // The tutorial leaves its first-guest step while it handles the record above.
    if (!TutorialAtFirstCustomer()) {
        concierge->SetFree(true);
        MoveQueue(desk);
    }
    // Read now, so an upgrade during the guest's sleep does not change the tips for this stay.
    const int level = room->Level();
    auto tips = [this, customer, desk, concierge, level] {
        if (customer) {
            hotel->DropMoneyTips(session->Data().Tips(level), customer->GuestPosition(), MoneySources::Tips,
                                 kTipsCollectDelay, kUsualForce);
        }
        // In the tutorial's first-guest step the desk was not released above, so it is released
        // from here, once the guest has slept.
        if (TutorialAtFirstCustomer()) ReleaseAfterTutorial(desk, concierge);
    };
    auto release = [this](engine::Ref<ICustomer> guest) { hotel->CustomersController()->ReleaseGuestFromRoom(guest); };
    SendCustomerToAppartment(room, customer, tips, release);
}

// The tutorial's counterpart of the release in Serve: two real seconds later the queue moves up
// and the receptionist is free again.
engine::Task<> Reception::ReleaseAfterTutorial(ConciergeId id, engine::Ref<Concierge> concierge) {
    co_await engine::RealSeconds(kTutorialReleaseDelay);
    MoveQueue(id);
    if (concierge) concierge->SetFree(true);
}

// The room goes busy when the guest reaches the bed and dirty when the sleep ends, before the
// guest stands up. The tips callback runs at that moment, while the completion callback waits
// until the guest is up and the leaving is reported.
engine::Task<> Reception::SendCustomerToAppartment(
    engine::Ref<IApartment> room, engine::Ref<ICustomer> customer, std::function<void()> afterSleepAction,
    std::function<void(engine::Ref<ICustomer>)> completeRoomVisitAction) {
    constexpr int kCheckInBubble = 0;
    constexpr int kLeaveRoomBubble = 1;
    constexpr float kMilliseconds = 1000;
    if (customer->BubbleTiming() == kCheckInBubble) customer->ShowBubble();
    co_await customer->MoveToApartment(room->BedPosition(), room->BedEnterDirection());
    if (!customer || !room) co_return;
    room->SetBusy();
    // Rounds the sleep to whole milliseconds: 3.14159 becomes 3141.59, then 3142, and so 3.142
    // seconds.
    co_await engine::Seconds(std::round(GetBusyTime() * kMilliseconds) / kMilliseconds);
    if (!customer || !room) co_return;
    room->SetDitry();
    if (afterSleepAction) afterSleepAction();
    co_await customer->StandUpFromBed();
    if (!customer) co_return;
    if (customer->BubbleTiming() == kLeaveRoomBubble) customer->ShowBubble();
    if (IReceptionReports* reports = session->ReceptionReports()) reports->CustomerLeaveRoom(customer, room);
    if (completeRoomVisitAction) completeRoomVisitAction(customer);
}

engine::Task<> Reception::SendVipCustomer(engine::Ref<ICustomer> customer,
                                          std::function<void(engine::Ref<ICustomer>)> completeAction) {
    for (;;) {
        // Set before looking for a room, so that PairOnce cannot give the next free one to a
        // regular guest while this waits.
        isStopped = true;
        const engine::Ref<IRooms> rooms = hotel->Rooms();
        if (!rooms) co_return;
        engine::Ref<IApartment> room = rooms->GetFreeApartment();
        if (!room) {
            // With no free room, a dirty one, or one still being cleaned, is made clean on the
            // spot.
            room = rooms->GetUncleanApartment();
            if (room) room->ForceSetClean();
        }
        if (room) {
            room->SetReserved();
            // Not awaited, so regular serving resumes as soon as the VIP is on the way. The empty
            // callback means no tips, and moving `completeAction` inside the loop is fine because
            // the coroutine returns right after.
            SendCustomerToAppartment(room, customer, {}, std::move(completeAction));
            isStopped = false;
            co_return;
        }
        // Only wakes the loop; the room itself is looked up again at the top.
        co_await engine::Until([rooms] { return !rooms || rooms->GetFreeApartment() || rooms->GetUncleanApartment(); });
    }
}
