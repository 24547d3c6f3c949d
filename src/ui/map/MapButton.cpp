/*
 * Polls the income of the player's other hotels and runs the button's notification, besides
 * opening the map. OnFrame calls CheckIncome at intervals until a hotel reaches the limit; that
 * hotel is kept in lastNotifier, which stops the polling. The map popup reports withdrawals back
 * through OnMoneyWidthdraw, and once that hotel is emptied the search starts again. The animation
 * is a chain of sequences, each starting the next while isNotificationShown is set.
 */
#include "ui/map/MapButton.h"

#include <cmath>

#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/ui/UIController.h"
#include "engine/tween/Tweens.h"
#include "platform/AnalyticsRewardOfferEvent.h"
#include "ui/map/MapPopup.h"

namespace {

using engine::Axis;
using engine::Ease;

// Empty slots are skipped and the rest move up: without item1, item2 comes first and gets the
// timing of the first item.
std::vector<engine::Object*> Items(const MapButton::ItemsPair& pair) {
    std::vector<engine::Object*> items;
    for (const auto& item : {pair.item1, pair.item2, pair.item3}) {
        if (item) items.push_back(item.Get());
    }
    return items;
}

}  // namespace

void MapButton::OnEnable() {
    if (button) button->OnClick.Add(this, &MapButton::OnClick);
}

void MapButton::OnDisable() {
    if (button) button->OnClick.Remove(this, &MapButton::OnClick);
}

void MapButton::Initialize(GameSession& gameSession) {
    session = gameSession;
    // Hidden before the income check below, which may show them again at once.
    for (const engine::Ref<engine::Object>& root : notificationRoots) {
        if (root) root->SetActive(false);
    }
    if (!HotelsController::WasNewHotelVisited()) {
        GetObject().SetActive(false);
        isActive = false;
    }
    if (isActive) CheckIncome();
}

void MapButton::OnFrame() {
    if (!isActive || !session || lastNotifier != HotelId::None) return;
    currentUpdateDelay += engine::Time::Delta();
    if (currentUpdateDelay < UpdateIncomeDelay) return;
    // The time beyond the delay is dropped, so each wait starts from zero and checks never bunch
    // up after a long frame.
    currentUpdateDelay = 0;
    CheckIncome();
}

void MapButton::CheckIncome() {
    if (!session) return;
    const GameData& data = session->Data();
    const auto threshold = static_cast<float>(data.hotelsData.HotelIncomeLimitToNotify());
    const HotelId current = data.currentHotel ? data.currentHotel->Id : HotelId::None;
    for (HotelId hotel : data.GetUnlockedHotels()) {
        if (hotel == current) continue;
        const float income = data.GetAllHotelIncome(hotel);
        if (income < threshold) continue;
        // The first hotel in list order to reach the limit is taken, not the richest. With a limit
        // of 1000, 999.9 is passed over and 1000.7 is taken with a sum of 1000. The sum is set
        // before ShowNotification, which reports it.
        lastNotifier = hotel;
        lastSum = std::floor(income);
        ShowNotification();
        return;
    }
    HideNotification();
}

void MapButton::ShowNotification() {
    // When another hotel takes over straight after a collection, the notification simply stays up,
    // and no second offer event is sent.
    if (isNotificationShown) return;
    isNotificationShown = true;
    session->Events().Emit(AnalyticsRewardOfferEvent(std::string(kOfferType), RewardOfferState::OfferShown, lastSum));
    for (const engine::Ref<engine::Object>& root : notificationRoots) {
        if (root) root->SetActive(true);
    }
    PlayMoneySequence();
}

void MapButton::PlayMoneySequence() {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    for (std::size_t i = 0; i < money.size(); ++i) {
        for (engine::Object* item : Items(money[i])) {
            // The present height is taken as the resting height, so a round has to start with
            // every item back in place.
            const float y = item->LocalPosition().y;
            sequence.Insert(0, engine::Tweens::MoveLocal(*item, Axis::Y, y + 30, 0.2f).SetEase(Ease::OutCubic));
            sequence.Insert(0.2f + 0.05f * static_cast<float>(i), engine::Tweens::MoveLocal(*item, Axis::Y, y, 0.3f));
        }
    }
    // The pointer starts when the last bills begin to settle or later: four groups give 0.05 * 3 +
    // 0.3 = 0.45 seconds. The maximum keeps an empty list from wrapping the unsigned subtraction,
    // and gives 0.3.
    const float squash = 0.05f * static_cast<float>(std::max<std::size_t>(money.size(), 1) - 1) + 0.3f;
    const std::vector<engine::Object*> pointers = Items(pointer);
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        engine::Object& item = *pointers[i];
        const float y = item.LocalPosition().y;
        const bool first = i == 0;
        // the first item follows the others a little late
        const float rise = squash + 0.3f + (first ? 0.08f : 0);
        // For a squash at 0.45 the fall starts at 1.0, and the last stretch ends the round at 1.0
        // + 0.3 + 0.2 = 1.5 seconds.
        const float fall = squash + 0.3f + 0.25f;
        sequence.Insert(squash, engine::Tweens::Scale(item, Axis::Y, 0.6f, 0.3f))
            .Insert(squash + 0.3f, engine::Tweens::Scale(item, Axis::Y, 1, 0.15f))
            .Insert(rise, engine::Tweens::MoveLocal(item, Axis::Y, y + 25, 0.25f).SetEase(Ease::OutSine))
            .Insert(fall, engine::Tweens::MoveLocal(item, Axis::Y, y, 0.3f).SetEase(Ease::OutQuad))
            .Insert(fall + (first ? 0.18f : 0), engine::Tweens::Scale(item, Axis::Y, 0.76f, 0.15f))
            .Insert(fall + 0.3f, engine::Tweens::Scale(item, Axis::Y, 1, 0.2f).SetEase(Ease::InQuad));
    }
    // Each round is built anew on completion, so the flag is read between rounds and clearing it
    // ends the loop.
    fullMoneySequence = sequence.BindTo(*this).OnComplete([self = engine::Ref<MapButton>(this)] {
        if (self && self->isNotificationShown) self->PlayMoneySequence();
    });
}

void MapButton::HideNotification() {
    if (!isNotificationShown) return;
    isNotificationShown = false;
    // completing puts every bill and the pointer back in place; the loop sees the flag and does not start again
    fullMoneySequence.Complete();
    fullMoneySequence = {};
    for (const engine::Ref<engine::Object>& root : notificationRoots) {
        if (root) root->SetActive(false);
    }
}

void MapButton::OnClick() {
    const auto ui = UIController::Instance();
    if (!ui) return;
    ui->Popups().Show(PopupType::MapPopup, [self = engine::Ref<MapButton>(this)](PopupBase& popup) {
        if (!self || !self->session) return;
        GameData& data = self->session->Data();
        MapPopup::MapPopupData mapData;
        mapData.data = data.hotelsData.Infos();
        mapData.activeHotel = data.currentHotel ? data.currentHotel->Id : HotelId::None;
        mapData.onHotelChosen = [self](HotelId id) {
            if (self) self->OnHotelChosen(id);
        };
        // Asks the session's data at each call, so a hotel unlocked in the meantime is seen as
        // unlocked.
        mapData.unlockedFunc = [&data](HotelId id) { return data.IsHotelUnlocked(id); };
        mapData.session = self->session;
        mapData.onItemChangedEvent = [self](HotelId id, int amount) {
            if (self) self->OnMoneyWidthdraw(id, amount);
        };
        popup.Initialize(mapData);
    });
}

// The hotel is loaded by its enumerator's name, so renaming a HotelId changes what is asked for.
void MapButton::OnHotelChosen(HotelId id) {
    if (const auto ui = UIController::Instance()) ui->Popups().ClosePopup(PopupType::MapPopup);
    // The load belongs to the controller: it runs on when this button, the map and the hotel are gone.
    if (const auto travel = ServiceLocator<HotelsController>::Get())
        travel->LoadHotel(std::string(engine::EnumName(id)));
}

// Only emptying the hotel that raised the notification counts: with 300 left, or for another
// hotel, nothing changes. The check then runs at once, so the notification either passes to the
// next hotel over the limit or is hidden without waiting for the delay.
void MapButton::OnMoneyWidthdraw(HotelId id, int currentAmount) {
    if (currentAmount != 0 || id != lastNotifier) return;
    lastNotifier = HotelId::None;
    lastSum = 0;
    currentUpdateDelay = 0;
    CheckIncome();
}
