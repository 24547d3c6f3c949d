#pragma once

#include <functional>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "ui/map/MapLocationSlot.h"
#include "ui/map/MapPopupData.h"

/// The hotel map: a card for each hotel, from which the player goes to another hotel or collects what one earned
/// while the player was elsewhere. The HUD's map button and the elevator open it, each with its own choose action.
class MapPopup : public PopupBase {
public:
    using MapPopupData = ::MapPopupData;

    static constexpr std::string_view kOfferPlace = "ad_rewarded_map_income_collect";
    static constexpr float kOppoInterstitialDelay = 0.5f;
    static constexpr float kFadeDelay = 0.05f;
    static constexpr float kFadeDuration = 0.35f;

    void OnEnable() override;
    void OnDisable() override;

    /// The data must be a MapPopupData; any other is logged and ignored.
    void Initialize(const PopupData& data) override;
    void OnShow() override;

    const std::vector<engine::Ref<MapLocationSlot>>& Slots() const { return slots; }

private:
    void CloseButton_OnClick();
    void OnSlotChosen(MapLocationSlot& slot);

    engine::Ref<engine::Button> closeButton;
    engine::Template slot;
    engine::Ref<engine::Object> slotsRoot;

    std::vector<engine::Ref<MapLocationSlot>> slots;
    MapPopupData mapData;
    std::function<void(HotelId)> onHotelChosen;

    DESIGNER_FIELDS_WITH(PopupBase, closeButton, slot, slotsRoot)
};
