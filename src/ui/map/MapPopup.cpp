/*
 * Builds the hotel map from a MapPopupData and links its cards to the opener's callbacks.
 * Initialize copies the data, makes one card per listed hotel and gives each the session, an
 * income getter and a choose handler. A chosen card comes back through OnSlotChosen, which hands
 * its hotel id to onHotelChosen. OnShow resets touch input and fades the popup in.
 */
#include "ui/map/MapPopup.h"

#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/session/GameSession.h"
#include "core/time/TimerManager.h"
#include "core/ui/UIController.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "platform/SDKManager.h"
#include "sdk/LumKit.h"

void MapPopup::OnEnable() {
    if (closeButton) closeButton->OnClick.Add(this, &MapPopup::CloseButton_OnClick);
    if (QV::SDKManager::IsChannels({std::string(MapLocationSlot::kOppoChannel)})) {
        // The callback captures nothing, so it does not need the popup to be open still when the
        // delay ends.
        TimerManager::Instance().DelayInvoke(kOppoInterstitialDelay, [] {
            QV::SDKManager::ShowInterstitial(std::string(MapLocationSlot::kInterstitial));
        });
    }
}

void MapPopup::OnDisable() {
    if (closeButton) closeButton->OnClick.Remove(this, &MapPopup::CloseButton_OnClick);
}

void MapPopup::CloseButton_OnClick() {
    if (const auto ui = UIController::Instance()) ui->Popups().ClosePopup(popupType);
}

void MapPopup::Initialize(const PopupData& data) {
    PopupBase::Initialize(data);
    const auto* own = dynamic_cast<const MapPopupData*>(&data);
    if (!own) return Debug::LogError("MapPopup needs a MapPopupData", this);
    mapData = *own;
    // Checked before mapData.session is dereferenced; on this path no cards are made and
    // SetInitialized is not reached.
    if (!mapData.session) return Debug::LogError("The map was opened without a hotel session", this);
    GameData& gameData = mapData.session->Data();
    if (slot && slotsRoot) {
        for (const HotelLocationInfo& info : mapData.data) {
            auto& card = slot.Instantiate<MapLocationSlot>({.parent = slotsRoot.Get()});
            // named by its hotel, for whoever looks for it
            card.GetObject().SetName(std::string(engine::EnumName(info.id)));
            // With no unlockedFunc every hotel counts as locked.
            const bool unlocked = mapData.unlockedFunc && mapData.unlockedFunc(info.id);
            // The choose handler holds a reference and tests it, whereas the income getter refers
            // to gameData directly and so needs that object to outlive the card's calls.
            card.Initialize(
                mapData.session, info.icon, info.description,
                [self = engine::Ref<MapPopup>(this)](MapLocationSlot& chosen) {
                    if (self) self->OnSlotChosen(chosen);
                },
                info.id == mapData.activeHotel, info.id, unlocked,
                [&gameData](HotelId id) { return gameData.GetAllHotelIncome(id); }, gameData.GetHotelLevel(info.id),
                mapData.onItemChangedEvent);
            slots.emplace_back(card);
        }
        // Rebuilt once after the last card is added rather than per card.
        if (const auto layout = slotsRoot->Get<engine::Layout>()) layout->Rebuild();
    }
    LumKit::trackRewardedOffer(kOfferPlace, "");
    onHotelChosen = mapData.onHotelChosen;
    SetInitialized(true);
}

void MapPopup::OnSlotChosen(MapLocationSlot& chosen) {
    if (onHotelChosen) onHotelChosen(chosen.GetHotelId());
}

void MapPopup::OnShow() {
    PopupBase::OnShow();
    if (const auto ui = UIController::Instance()) {
        // ends a touch in progress, so the joystick does not steer on under the map
        ui->SetTouchState(false);
        ui->SetTouchState(true);
    }
    if (engine::CanvasGroup* group = CanvasGroup()) {
        group->SetAlpha(0);
        engine::Tweens::Fade(*group, 1, kFadeDuration).SetDelay(kFadeDelay).SetRealTime().BindTo(*this);
    }
}
