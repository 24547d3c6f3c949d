/*
 * Sells dollars for rewarded videos. BuyProduct plays a video, and its success comes back as a
 * CurrencyChangeEvent whose place carries the product id; Events_Listener counts it, pays when the
 * count is full, saves it and tells the cells. The two halves meet only through the session's
 * events, so nothing is counted until Initialize has bound a session. Binding also supplies the
 * offer data, without which every reward is 0.
 */
#include "offers/shop/PurchasesByAd.h"

#include <algorithm>
#include <cmath>

#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/money/Wallet.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/session/SessionSeams.h"
#include "core/storage/PreferenceStore.h"
#include "offers/IngameOfferData.h"
#include "platform/SDKManager.h"
#include "sdk/LQManager.h"

namespace kd::Purchases {

namespace {

std::string SaveKey(const std::string& id) { return std::string(PurchasesByAd::WatchTimeSaveKey) + id; }

int AnalyticsLevel() {
    const auto& level = SessionSeams::AnalyticsLevel();
    return level ? level() : 0;
}

}  // namespace

void AdPurchasesAction::Do(Product* /*product*/, ProductAdDefinitions& productAd) {
    const engine::Ref<GameSession> buyer = ServiceLocator<GameSession>::Get();
    const std::string place = std::string(kPlacePrefix) + productAd.id;
    LumKitInternal::LQManager::Instance().ShowRewarded(
        std::string(kPlacement), [buyer, place, ratio = cashRatio](bool success) {
            if (!success || !buyer) return;
            // The amounts are 0 because the event itself pays nothing: it carries the ratio, from
            // which the listener works out the sum.
            buyer->Events().Emit(CurrencyChangeEvent(place, 0, 0, Currency::Dollar, ratio));
        });
}

engine::Task<> PurchasesByAd::Initialize() {
    co_await engine::Until([] { return bool(ServiceLocator<GameSession>::Get()); });
    // Read once per run; from then on the counts in memory lead and each change is written back.
    for (ProductAdDefinitions& product : products) product.watchTimes = PreferenceStore::GetInt(SaveKey(product.id));
    // Each hotel load registers a session of its own, and the shop counts on whichever is current.
    while (true) {
        const engine::Ref<GameSession> current = ServiceLocator<GameSession>::Get();
        // Binding only on a change keeps the listener from being added twice to one session, which
        // would count each video twice.
        if (current && current != session) Bind(*current);
        co_await engine::Until([this] {
            const engine::Ref<GameSession> next = ServiceLocator<GameSession>::Get();
            return next && next != session;
        });
    }
}

void PurchasesByAd::Bind(GameSession& current) {
    if (session) session->Events().Listener.Remove(this, &PurchasesByAd::Events_Listener);
    session = current;
    current.Events().Listener.Add(this, &PurchasesByAd::Events_Listener);
    // This points into the session's own data, so it has to be renewed with every bind.
    ingameOfferData = &current.Data().ingameOfferData;
}

void PurchasesByAd::BuyProduct(const std::string& id) {
    ProductAdDefinitions* product = GetProduct(id);
    if (product && product->Data) product->Data->Do(nullptr, *product);
}

ProductAdDefinitions* PurchasesByAd::GetProduct(const std::string& id) {
    const auto found = std::ranges::find(products, id, &ProductAdDefinitions::id);
    return found == products.end() ? nullptr : &*found;
}

std::string PurchasesByAd::GetVideoTimes(const std::string& productId) {
    const ProductAdDefinitions* product = GetProduct(productId);
    if (!product || product->requireTimes == 1) return "";
    return fmt::format(fmt::runtime(kVideoFormat), product->watchTimes, product->requireTimes);
}

std::string PurchasesByAd::GetPrice(const std::string& productId) {
    const ProductAdDefinitions* product = GetProduct(productId);
    const AdPurchasesAction* action = product ? product->Action() : nullptr;
    return std::to_string(Reward(action ? action->cashRatio : 0));
}

LocalizationKeys PurchasesByAd::GetBundleKey(InAppShopItemType type) const {
    const auto found = std::ranges::find(bundlesNames, type, &BundleNameByInappType::type);
    return found == bundlesNames.end() ? LocalizationKeys::None : found->key;
}

int PurchasesByAd::Reward(float cashRatio) const {
    if (!ingameOfferData) return 0;
    const float product = cashRatio * ingameOfferData->GetCurrentOfferReward(AnalyticsLevel()).value;
    // Fractions round up: a ratio of 0.25 of a reward of 130 gives 32.5 and pays 33. The price
    // label and the payment both come from here, so they agree as long as the level and offer stay
    // the same.
    return static_cast<int>(std::ceil(product));
}

void PurchasesByAd::Events_Listener(const IEvent& record) {
    const auto* change = record.As<CurrencyChangeEvent>();
    // Currency changes from elsewhere in the game arrive here too; only the place tells the shop's
    // own apart.
    if (!change || change->place.find("shopAd") == std::string::npos) return;
    const std::size_t split = change->place.find('_');
    if (split == std::string::npos) return;
    // The first "_" is the one that ends the prefix, so "shopAd_pack1" gives "pack1".
    const std::string id = change->place.substr(split + 1);
    ProductAdDefinitions* product = GetProduct(id);
    if (!product) return;
    ++product->watchTimes;
    // With requireTimes 3 the count goes 1, 2, then back to 0 with a payment on the third video.
    // With 1, every video pays.
    if (product->watchTimes >= product->requireTimes) {
        product->watchTimes = 0;
        if (session)
            session->Data().wallet->Accrue(Price(Currency::Dollar, static_cast<float>(Reward(change->cashRatio))));
    }
    // Saved after the reset, so a restart following a payment begins a new round instead of paying
    // again.
    PreferenceStore::SetInt(SaveKey(id), product->watchTimes);
    // The cells read the count back from here, so it must be final by now.
    PruchasesCallback();
    QV::SDKManager::CustomEvents(std::string(kMoneyEvent), {{"money", id}});
}

}  // namespace kd::Purchases
