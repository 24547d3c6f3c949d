/*
 * Builds the cells of a shop card and keeps each cell's video count in step with the shop.
 * AdCardBundle picks the cell template for its kind and makes one cell per product; the cell then
 * works by product id, asking PurchasesByAd for the price and the count and passing taps back to
 * it. The button is listened to only while the cell is enabled, but the shop's callback stays
 * connected until the cell is destroyed, so a disabled cell still follows the count.
 */
#include "offers/shop/InAppCards.h"

#include <algorithm>

#include "core/debug/Debug.h"

using kd::Purchases::ProductAdDefinitions;
using kd::Purchases::PurchasesByAd;

void AdBundleCell::OnEnable() {
    if (buyButton) buyButton->OnClick.Add(this, &AdBundleCell::BuyButton_OnClick);
    ShowPrice();
}

void AdBundleCell::OnDisable() {
    if (buyButton) buyButton->OnClick.Remove(this, &AdBundleCell::BuyButton_OnClick);
}

void AdBundleCell::OnDestroy() {
    if (purchaseData) purchaseData->PruchasesCallback.Remove(this, &AdBundleCell::PurchasesSucess);
}

void AdBundleCell::Initialize(ProductAdDefinitions& product, PurchasesByAd& purchases) {
    const kd::Purchases::AdPurchasesAction* action = product.Action();
    engine::SpriteAsset shown;
    // With two entries of one size the later wins; with no match an empty sprite is set.
    for (const IconBySize& entry : icons) {
        if (action && entry.size == action->size) shown = entry.icon;
    }
    if (icon) icon->SetSprite(shown);
    purchaseData = &purchases;
    productId = product.id;
    purchases.PruchasesCallback.Add(this, &AdBundleCell::PurchasesSucess);
    PurchasesSucess();
    // Set last: it releases ShowPrice, which uses purchaseData without a check.
    hasInit = true;
}

// OnEnable can run before Initialize, hence the wait. The price is read once per enabling, not
// followed afterwards.
engine::Task<> AdBundleCell::ShowPrice() {
    co_await engine::Until([this] { return hasInit; });
    const std::string price = purchaseData->GetPrice(productId);
    for (const TextByCurrency& entry : rewardTexts) {
        if (entry.text) entry.text->SetValue(price);
    }
}

void AdBundleCell::BuyButton_OnClick() {
    if (purchaseData) purchaseData->BuyProduct(productId);
}

void AdBundleCell::PurchasesSucess() {
    // With 1 of 3 videos counted the label starts with "1/3"; for a one-video product only the
    // suffix is left.
    if (videoText && purchaseData) videoText->SetText(purchaseData->GetVideoTimes(productId) + std::string(kGetText));
}

void InAppCardBase::Initialize(PurchasesByAd& purchases, std::vector<ProductAdDefinitions*> group,
                               InAppShopItemType type) {
    purchaseData = &purchases;
    products = std::move(group);
    inAppShopItemType = type;
}

void AdCardBundle::Initialize(PurchasesByAd& purchases, std::vector<ProductAdDefinitions*> group,
                              InAppShopItemType type) {
    InAppCardBase::Initialize(purchases, std::move(group), type);
    if (bundleName) bundleName->SetValue(purchases.GetBundleKey(type));
    const auto cell = std::ranges::find(cells, type, &CellPrefabByType::inAppType);
    if (cell == cells.end()) {
        Debug::LogError(fmt::format("The shop card has no cell for {}", engine::EnumName(type)), this);
        return;
    }
    for (ProductAdDefinitions* product : products) {
        auto& made = cell->cell.Instantiate<AdBundleCell>({.parent = cellsRoot ? cellsRoot.Get() : &GetObject()});
        made.Initialize(*product, purchases);
        activeCells.emplace_back(made);
    }
}
