#pragma once

#include <string>
#include <vector>

#include "core/ui/LocalizedText.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "offers/shop/PurchasesByAd.h"

/// One product in its card: its icon by size, what it pays and how many videos it has counted, and the button that
/// plays the next video.
class AdBundleCell : public engine::Behaviour {
public:
    /// Shown after the video count.
    static constexpr std::string_view kGetText = "领取";

    struct IconBySize {
        BundleItemSize size = BundleItemSize::None;
        engine::SpriteAsset icon;

        DESIGNER_FIELDS(size, icon)
    };
    struct TextByCurrency {
        Currency currency = Currency::Dollar;
        engine::Ref<LocalizedText> text;

        DESIGNER_FIELDS(currency, text)
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize(kd::Purchases::ProductAdDefinitions& product, kd::Purchases::PurchasesByAd& purchases);

private:
    engine::Task<> ShowPrice();
    void BuyButton_OnClick();
    void PurchasesSucess();

    std::vector<IconBySize> icons;
    std::vector<TextByCurrency> rewardTexts;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Label> videoText;
    kd::Purchases::PurchasesByAd* purchaseData = nullptr;
    std::string productId;
    bool hasInit = false;

    DESIGNER_FIELDS(icons, rewardTexts, icon, buyButton, videoText)
};

/// A card of the shop: the products of one kind.
class InAppCardBase : public engine::Behaviour {
public:
    virtual void Initialize(kd::Purchases::PurchasesByAd& purchases,
                            std::vector<kd::Purchases::ProductAdDefinitions*> group, InAppShopItemType type);
    InAppShopItemType Type() const { return inAppShopItemType; }

protected:
    std::vector<kd::Purchases::ProductAdDefinitions*> products;
    kd::Purchases::PurchasesByAd* purchaseData = nullptr;
    InAppShopItemType inAppShopItemType = InAppShopItemType::None;
};

/// A card with a title and one cell for each of its products.
class AdCardBundle : public InAppCardBase {
public:
    struct CellPrefabByType {
        InAppShopItemType inAppType = InAppShopItemType::None;
        engine::Template cell;

        DESIGNER_FIELDS(inAppType, cell)
    };

    void Initialize(kd::Purchases::PurchasesByAd& purchases, std::vector<kd::Purchases::ProductAdDefinitions*> group,
                    InAppShopItemType type) override;

private:
    engine::Ref<engine::Object> cellsRoot;
    engine::Ref<LocalizedText> bundleName;
    std::vector<CellPrefabByType> cells;
    std::vector<engine::Ref<AdBundleCell>> activeCells;

    DESIGNER_FIELDS(cellsRoot, bundleName, cells)
};
