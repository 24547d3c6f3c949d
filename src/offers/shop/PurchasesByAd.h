#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/money/MoneyFields.h"
#include "core/ui/LocalizationKeys.h"
#include "engine/Engine.h"

class GameSession;
class IEvent;
class IngameOfferData;

/// The kind of a shop product, and of the card that shows it.
NAMED_ENUM(InAppShopItemType, None = 0, Bundle = 3, CashPack = 4, TicketsPack = 5);
/// Which icon a product's cell shows.
NAMED_ENUM(BundleItemSize, None = 0, S = 1, M = 2, L = 3);

namespace kd::Purchases {

class ProductAdDefinitions;
/// Nothing is bought with money here; kept for the action's signature.
class Product {};

/// What buying a product does.
class PurchaseAction {
public:
    virtual ~PurchaseAction() = default;
    virtual void Do(Product* product, ProductAdDefinitions& productAd) = 0;

    InAppShopItemType InAppType = InAppShopItemType::None;

    DESIGNER_FIELDS(InAppType)
};

/// One shop video: counted when it was watched to the end.
class AdPurchasesAction : public PurchaseAction {
public:
    static constexpr std::string_view kPlacement = "shop_qrtv";
    static constexpr std::string_view kPlacePrefix = "shopAd_";

    void Do(Product* product, ProductAdDefinitions& productAd) override;

    BundleItemSize size = BundleItemSize::None;
    /// The share of the current offer reward that a completed product pays.
    float cashRatio = 0;

    DESIGNER_FIELDS_WITH(PurchaseAction, size, cashRatio)
};

/// A product of the shop: paid after `requireTimes` watched videos.
class ProductAdDefinitions {
public:
    /// Unique, and without "_".
    std::string id;
    std::string adType;
    int requireTimes = 1;
    std::shared_ptr<PurchaseAction> Data;
    /// Videos counted since the last payment.
    int watchTimes = 0;

    AdPurchasesAction* Action() const { return dynamic_cast<AdPurchasesAction*>(Data.get()); }

    DESIGNER_FIELDS(id, adType, requireTimes, Data)
};

/// The title of each kind of card.
struct BundleNameByInappType {
    InAppShopItemType type = InAppShopItemType::None;
    LocalizationKeys key = LocalizationKeys::None;

    DESIGNER_FIELDS(type, key)
};

/// The shop that sells dollars for watched videos, for the whole run. Each product counts its videos, kept across
/// hotels and restarts, and pays a share of the current offer reward each time the count comes round.
class PurchasesByAd : public engine::Tracked {
public:
    static constexpr std::string_view kAddress = "PurchasesByAd";
    static constexpr std::string_view WatchTimeSaveKey = "ShopWatchTimes_";
    static constexpr std::string_view kVideoFormat = "{0}/{1}";
    static constexpr std::string_view kMoneyEvent = "self_Money";

    /// Waits for the first hotel's session, then follows every new one.
    engine::Task<> Initialize();
    /// Nothing for an unknown id.
    void BuyProduct(const std::string& id);
    ProductAdDefinitions* GetProduct(const std::string& id);
    /// "" for a product of one video, else "done/needed".
    std::string GetVideoTimes(const std::string& productId);
    /// The whole dollars the product pays now, as text.
    std::string GetPrice(const std::string& productId);
    LocalizationKeys GetBundleKey(InAppShopItemType type) const;

    const std::vector<ProductAdDefinitions>& Products() const { return products; }
    const std::vector<InAppShopItemType>& InAppsOrderInShop() const { return inAppsOrderInShop; }
    const Price& DailyRewardReward() const { return dailyRewardReward; }

    /// After every counted video.
    engine::Event<> PruchasesCallback;

private:
    void Bind(GameSession& session);
    void Events_Listener(const IEvent& record);
    /// ceil(ratio x the offer reward of the current analytics level), in single precision.
    int Reward(float cashRatio) const;

    std::vector<ProductAdDefinitions> products;
    Price dailyRewardReward;
    std::vector<InAppShopItemType> inAppsOrderInShop;
    std::vector<BundleNameByInappType> bundlesNames;
    engine::Ref<GameSession> session;
    const IngameOfferData* ingameOfferData = nullptr;

    DESIGNER_FIELDS(products, dailyRewardReward, inAppsOrderInShop, bundlesNames)
};

}  // namespace kd::Purchases
