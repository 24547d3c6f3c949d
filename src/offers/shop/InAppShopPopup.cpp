/*
 * Builds the shop popup from the catalogue once, in OnCreate, and fades it in and out. Products
 * are grouped by kind, each kind with a matching prefab gets a card, and the cards are then put in
 * the shop's order. OnShow fades in and brings the ads at the end; OnHide takes the native ad away
 * first and lets the base class hide the popup only when the fade-out is done.
 */
#include "offers/shop/InAppShopPopup.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "engine/tween/Tweens.h"
#include "offers/shop/InAppCards.h"
#include "platform/InappPopupOpenEvent.h"
#include "platform/SDKManager.h"
#include "ui/hud/MoneyCounter.h"

using kd::Purchases::ProductAdDefinitions;
using kd::Purchases::PurchasesByAd;

void InAppShopPopup::OnCreate() {
    const engine::Ref<GameSession> session = ServiceLocator<GameSession>::Get();
    if (session) {
        for (const engine::Ref<MoneyCounter>& counter : counters) {
            if (counter) counter->Initialize(*session);
        }
    }
    const engine::Ref<PurchasesByAd> shop = ServiceLocator<PurchasesByAd>::Get();
    if (!shop) return;
    engine::OrderedMap<InAppShopItemType, std::vector<ProductAdDefinitions*>> productsAdByCategory;
    for (const ProductAdDefinitions& product : shop->Products()) {
        if (!product.Data) continue;
        // Products() is read-only, so the mutable entry is looked up by id. The cards keep these
        // pointers into the shop's own list, which must therefore not be resized while they live.
        productsAdByCategory[product.Data->InAppType].push_back(shop->GetProduct(product.id));
    }
    for (auto& [type, group] : productsAdByCategory) {
        const auto card = std::ranges::find(cards, type, &CardByInAppType::type);
        // A kind with no prefab here is left out of the shop without a message.
        if (card == cards.end()) continue;
        auto& made =
            card->cardPrefab.Instantiate<InAppCardBase>({.parent = cardsRoot ? cardsRoot.Get() : &GetObject()});
        made.Initialize(*shop, group, type);
        activeCards.emplace_back(made);
    }
    const auto& order = shop->InAppsOrderInShop();
    for (std::size_t index = 0; index < order.size(); ++index) {
        const auto card = std::ranges::find_if(
            activeCards, [&](const engine::Ref<InAppCardBase>& each) { return each && each->Type() == order[index]; });
        // The index is the kind's place in the order list, counted even where a kind has no card:
        // if the second of three kinds has none, the other two ask for 0 and 2.
        if (card != activeCards.end()) (*card)->GetObject().SetSiblingIndex(static_cast<int>(index));
    }
    if (session) {
        session->Events().Emit(InappPopupOpenEvent("", PopupType::InAppPopup, InappPopupOpenEvent::OpenSource::None));
    }
}

void InAppShopPopup::OnEnable() {
    if (close) close->OnClick.Add(this, &InAppShopPopup::Close);
}

void InAppShopPopup::OnDisable() {
    if (close) close->OnClick.Remove(this, &InAppShopPopup::Close);
}

void InAppShopPopup::OnShow() {
    PopupBase::OnShow();
    engine::CanvasGroup* group = CanvasGroup();
    if (!group) return;
    group->SetAlpha(0);
    engine::Tweens::Fade(*group, 1, kShowTime)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(*group)
        .BindTo(*this)
        .OnComplete([this] {
            // Once hiding has begun, the ads must not come up over a closing popup.
            if (hiding) return;
            QV::SDKManager::ShowNativeAd();
            QV::SDKManager::ShowInterstitial(std::string(kInterstitial));
        });
}

void InAppShopPopup::OnHide() {
    // A second tap on close would otherwise start another fade and run the base class's hide
    // twice.
    if (hiding) return;
    hiding = true;
    QV::SDKManager::HideNativeAd();
    engine::CanvasGroup* group = CanvasGroup();
    if (!group) {
        PopupBase::OnHide();
        return;
    }
    // No more taps while it fades; it stays on until the fade is over.
    group->SetInteractable(false);
    // Both fades have the group as their target, so a fade-in still running is stopped before it
    // can pull the alpha against the fade-out.
    engine::Tweens::Kill(*group);
    engine::Tweens::Fade(*group, 0, kHideTime)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(*group)
        .BindTo(*this)
        .OnComplete([this] { PopupBase::OnHide(); });
}

void InAppShopPopup::Close() { OnHide(); }
