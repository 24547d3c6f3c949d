#pragma once

#include <string>
#include <string_view>

#include "core/ui/PopupType.h"
#include "engine/async/Task.h"

class GameSession;
class IEvent;

/// Turns moments of play in the current hotel into interstitial requests of the publisher SDK, each under its
/// placement, and gives the game its two awaitable ad calls. Bound to one hotel's session at a time.
class Ads {
public:
    static constexpr std::string_view AD_INTERSTITIAL_UP = "ad_interstitial_up";
    static constexpr std::string_view AD_INTERSTITIAL_CARS_SERVED = "ad_interstitial_cars_served";
    static constexpr std::string_view AD_INTERSTITIAL_CLIENTS_SERVED = "ad_interstitial_clients_served";
    static constexpr std::string_view AD_INTERSTITIAL_GAVE_ALL_ITEMS = "ad_interstitial_gave_all_items";
    static constexpr std::string_view AD_INTERSTITIAL_INACTIVITY = "ad_interstitial_inactivity";
    static constexpr std::string_view AD_INTERSTITIAL_ITEMS_MAX = "ad_interstitial_items_max";
    static constexpr std::string_view AD_INTERSTITIAL_MONEY_STACK_CLEANED = "ad_interstitial_money_stack_cleaned";
    static constexpr std::string_view AD_INTERSTITIAL_OFFER_POPUP_CLOSED = "ad_interstitial_offer_popup_closed";
    static constexpr std::string_view AD_INTERSTITIAL_ROOM_CLEARED = "ad_interstitial_room_cleared";
    static constexpr std::string_view REWARD_UPGRAGE_ID = "ad_rewarded_upgrade";
    static constexpr std::string_view AD_REWARDED_WORKER_POPUP_MONEY = "ad_rewarded_worker_popup_money";
    static constexpr std::string_view AD_REWARDED_ROOM_UPGRADE = "ad_rewarded_room_upgrade";
    static constexpr std::string_view AD_REWARDED_STARS_POPUP = "ad_rewarded_stars_popup";
    static constexpr std::string_view AD_REWARDED_INSTANT_REWARD = "ad_rewarded_instant_reward";
    static constexpr std::string_view AD_REWARDED_VIP_CUSTOMER = "ad_rewarded_vip_customer";
    static constexpr std::string_view AD_REWARDED_INCOME_BOOST = "ad_rewarded_income_boost";
    static constexpr std::string_view AD_REWARDED_WORKERS_SPEED_UP = "ad_rewarded_workers_speed_up";
    static constexpr std::string_view AD_REWARDED_TRANSPORT_OFFER = "ad_rewarded_transport_offer";
    static constexpr std::string_view AD_REWARDED_MAP_INCOME_COLLECT = "ad_rewarded_map_income_collect";

    /// Real seconds between a hand-over and the request it leads to.
    static constexpr float kItemsDelay = 0.1f;

    /// Listens to the session's bus, the popups and the player's idle time.
    static void Initialize(GameSession& gamesession);
    /// Before the hotel is left.
    static void Deinitialize();
    /// Forgets the session without looking at what still exists.
    static void Dispose();

    /// True once the interstitial has closed; false at once when none is available.
    static engine::Task<bool> ShowInterstitialAd(std::string id);
    /// Whether the video was watched to its end; false at once when none is ready.
    static engine::Task<bool> ShowRewardsAd(std::string id);

private:
    static void Events_Listener(const IEvent& record);
    static void PopupManager_OnPopupStateChanged(PopupType type, bool isShown);
    static void Request(std::string_view id);
};
