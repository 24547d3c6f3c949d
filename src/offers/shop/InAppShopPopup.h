#pragma once

#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "offers/shop/PurchasesByAd.h"

class InAppCardBase;
class MoneyCounter;

/// The shop: one card for each kind of product, in the catalogue's order of kinds, over the money counters. The
/// native ad and an interstitial come once it has faded in.
class InAppShopPopup : public PopupBase {
public:
    static constexpr std::string_view kInterstitial = "game_fail";
    static constexpr float kShowTime = 0.35f;
    static constexpr float kHideTime = 0.15f;

    struct CardByInAppType {
        InAppShopItemType type = InAppShopItemType::None;
        engine::Template cardPrefab;

        DESIGNER_FIELDS(type, cardPrefab)
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;
    void OnHide() override;

    const std::vector<engine::Ref<InAppCardBase>>& ActiveCards() const { return activeCards; }

private:
    void Close();

    engine::Ref<engine::Button> close;
    engine::Ref<engine::Object> cardsRoot;
    std::vector<engine::Ref<MoneyCounter>> counters;
    std::vector<CardByInAppType> cards;
    std::vector<engine::Ref<InAppCardBase>> activeCards;
    bool hiding = false;

    DESIGNER_FIELDS_WITH(PopupBase, close, cardsRoot, counters, cards)
};
