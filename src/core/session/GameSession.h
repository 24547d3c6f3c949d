#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/guests/GuestSeams.h"
#include "characters/items/IItemsSession.h"
#include "characters/money/IMoneySession.h"
#include "characters/player/PlayerSeams.h"
#include "core/events/GameEventSystem.h"
#include "core/save/SavedEnums.h"
#include "core/session/IGameSession.h"
#include "core/session/ShopItemData.h"
#include "engine/Engine.h"
#include "hotel/Hotel.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/parts/IReceptionReports.h"
#include "progression/UpgradeEventType.h"

class GameData;
class Price;
class Cost;
class Touch2DEvent;
class BaseUpgrader;

/// The hub of one hotel scene: while its hotel is loaded it is the registered session, through which the scene's
/// objects reach the game data, the wallet, the hotel and the event bus. Every change of the saved state of the
/// current hotel goes through it and marks the game data dirty, so that the next auto-save writes it. The hotel, the
/// player, the guests, item holders and money each see it through their own small side.
class GameSession : public engine::Behaviour,
                    public IGameSession,
                    public IHotelSession,
                    public IPlayerSession,
                    public ICustomersSession,
                    public IItemsSession,
                    public IMoneySession,
                    public IReceptionReports {
public:
    /// Of the current offer reward, paid for a play-again video.
    static constexpr float kSecondVideoFactor = 1.2f;
    static constexpr std::string_view kSecondVideoToast = "恭喜额外+{0}<sprite=0>";

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Once: registers the session, points the effects at it and has the hotel build itself. A second call does
    /// nothing.
    engine::Task<> Initialize(GameData* data);
    /// Before the scene goes: the session is no longer the registered one. A session destroyed without it
    /// unregisters itself.
    void Deinitialize();

    /// Credits the wallet and marks the saved data dirty.
    void CollectMoney(const Price& price) override;
    void WithdrawMoney(const Cost& cost);

    /// A room-like item was unlocked or reached `level`: it is recorded with the design chosen, and the platform
    /// hears of it. The bus hears of it only with `sendEvent`.
    void UpgradeRoom(const std::string& id, engine::Ref<BaseUpgrader> upgrader, int level, int variantNumber,
                     bool sendEvent);
    /// The "continuity" text of the platform event for an item of this type at `level`; empty for types that send
    /// none.
    static std::string ContinuityText(UpgradeEventType type, int level, std::string_view sign, std::string_view id);
    /// Opens the stand for good and records it.
    void UnlockStend(const std::string& id);

    // Staff of the current hotel; each change marks dirty.
    void BuyConcierge(ConciergeId id);
    /// Pays the current speed row's cost; changes nothing when it cannot be paid.
    void UpConciergeLevel();
    /// The skill is paid for by the caller.
    void CanCollectMoneyConcierge();
    void CanCollectMoneyCleaner();
    /// Cleaners are hired through their stations; these stay for the tabs that still call them.
    void BuyCleaner(int /*id*/) {}
    void UpCleanerLevel() {}

    // Customisation of the current hotel.
    /// Once for each target, kind and number; marks dirty.
    void UnlockCustomize(CustomizeTargetType target, const ShopItemData& item);
    /// Pays and unlocks the item without putting it in use; false, with nothing changed, when it cannot be paid.
    bool BuyCustomize(CustomizeTargetType target, const ShopItemData& item);
    /// Shows `item` for a preview and returns what shows the item in use again.
    std::function<void()> TryCustomize(CustomizeTargetType target, const ShopItemData& item);
    /// Puts a free or unlocked item in use, in place of the one before; a priced locked one is left alone.
    void UseCustomize(CustomizeTargetType target, const ShopItemData& item);
    /// UseCustomize without the test.
    void ApplyCustomization(CustomizeTargetType target, const ShopItemData& item);

    /// The hotel's letter in event texts: "A", "B" or "C"; empty for no hotel.
    std::string HotelIdEventSign() const;

    engine::Object* HotelObject() const override;
    engine::Camera* HotelCamera() const override;

    GameData& Data() const override;
    /// Null until Initialize has found the scene's hotel.
    ::Hotel* Hotel() const override { return hotel.Get(); }
    bool IsInitialized() const { return isInitialized; }

    /// The scene's event bus.
    GameEventSystem& Events() override { return events; }
    GameEventSystem& Events() const override { return events; }
    GameEventSystem& EventBus() override { return events; }
    const GameEventSystem& ItemEvents() const override { return events; }

    // The sides of the session that the hotel's pieces see.
    IGameSession& AsGameSession() override { return *this; }
    IReceptionReports* ReceptionReports() override { return this; }
    IPlayerSession* PlayerSession() override { return this; }
    ICustomersSession* CustomersSession() override { return this; }
    IItemsSession* ItemsSession() override { return this; }
    ICustomersHotel* CustomersHotel() const override { return hotel.Get(); }
    const RemoteData* CurrentRemoteData() const override;
    const ItemsTransferData& ItemsTransfer() const override;
    Wallet& SessionWallet() override;

    // The reception's records, on the bus.
    void ZoneState(bool isAlertActive, bool player) override;
    void ServeCustomerComplete(ConciergeId desk, engine::Ref<ICustomer> customer, engine::Ref<IApartment> room,
                               bool wasServedByPlayer, bool hasEmptyRooms) override;
    void CustomerLeaveRoom(engine::Ref<ICustomer> customer, engine::Ref<IApartment> room) override;

    /// Paid unlocks in this session, counted and read by the pay zones.
    int UnlockOrUpgradeCounts = 0;
    /// Raised with an item's id when a limited upgrade becomes available.
    engine::Event<std::string> UnlockHandler;

    /// From the first drag of the current session on.
    static bool StartGame();
    /// Whole dollars: the single-precision product, rounded up.
    static int SecondVideoRewardFor(float offerReward);

    // Stars and the hotel level of the current hotel, and the HUD over it (GameSessionStars.cpp).
    static constexpr std::string_view kLevelPendingKey = "hotel_level_pending_";
    static constexpr std::string_view kStarsRewardPlace = "stars_popup";
    /// Adds stars; when they reach the level's target the level rises `screenShowDelay` seconds of real time later
    /// and the level-up popup opens. While a level-up waits, stars are added and announced, but none is scheduled.
    void CollectStars(int startsCount, engine::Vec3 position, const std::string& placement, float screenShowDelay);
    /// The star total that completes `level` (the current level with `useCurrent`); -1 past the last level.
    int GetTargetStarsCount(int level, bool useCurrent) const;
    /// Raises the current hotel's level by one and saves at once.
    void UpHotelLevel();
    /// A level reached whose step has not run yet; kept across a restart.
    bool IsHotelLevelPending() const;
    void SetHotelLevelPending(bool value);
    /// Shows the HUD over the built hotel and binds it to this session.
    void ShowHud();

private:
    struct LevelReward;
    void CompletePendingHotelLevel();
    void RunLevelUp(const std::shared_ptr<LevelReward>& reward);
    /// Once for each level reached, whichever answer comes first.
    void PayLevelReward(LevelReward& reward, bool doubled);
    /// At a hotel switch: what the level-up popups still owe is paid plain.
    void PayUnansweredLevelRewards();
    std::vector<std::shared_ptr<LevelReward>> unpaidLevelRewards;

private:
    void OnBeginTouch(const Touch2DEvent& touch);
    /// The platform reports a play-again rewarded video.
    void SecondVideoReward();
    void Unregister();

    /// Listeners change what they hear, not the session's state, so a const session hands it out too.
    mutable GameEventSystem events;
    GameData* gameData = nullptr;
    engine::Ref<::Hotel> hotel;
    bool isInitialized = false;
};
