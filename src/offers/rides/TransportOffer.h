#pragma once

#include <functional>
#include <string>

#include "core/save/SavedEnums.h"
#include "engine/Engine.h"
#include "offers/rides/TransportStateChangedEvent.h"

class CharacterTransport;
class GameSession;
class IngameOfferData;
class OffersService;
class PlayerCharacter;
class TransportOfferPoint;
struct TransportInfo;

/// One ride for the player: first offered at a point in the world, whose zone opens the offer popup; once the video
/// is watched, ridden for the hotel's use duration. Its time left is kept in the offers service every frame, so that
/// the next hotel can go on with it.
class TransportOffer : public engine::Behaviour {
public:
    static constexpr std::string_view kAnalyticsId = "transport";
    static constexpr std::string_view kPlacement = "fast_qrtv";
    static constexpr std::string_view kInterstitial = "game_win";
    static constexpr std::string_view kOppoChannel = "oppo";
    static constexpr float kOppoInterstitialDelay = 0.5f;
    /// The switch effect plays this long before the ride appears or goes.
    static constexpr float kSwitchDelay = 0.3f;

    /// With whether the ride had been taken.
    engine::Event<bool> OnOfferElapsed;
    engine::Event<> OnOfferUsed;

    void OnFrame() override;

    /// A negative `activeTime` offers the ride at `root`; otherwise the ride runs on at once with that many seconds
    /// left.
    virtual void Initialize(const TransportInfo& info, engine::Object* root, GameSession& session,
                            engine::Ref<OffersService> service, float activeTime);
    void Deinitialize();
    virtual TransportStateChangedEvent GetInfo();
    virtual void StopTransportUse(bool immediate);
    virtual void UseTransport(bool useVfx, std::function<void()> complete);
    virtual engine::Task<> LoadTransport(engine::Ref<PlayerCharacter> player, std::function<void()> complete);
    virtual void ShowOfferPopup();
    virtual void ClosePopup(bool wasRwWatched);
    /// The time left as mm:ss.
    virtual std::string GetActiveTime();

    TransportType Type() const;
    bool IsPopupShown() const { return isPopupShown; }
    bool IsOfferActive() const { return isOfferActive; }
    engine::Ref<TransportOfferPoint> Point() const { return point; }
    engine::Ref<CharacterTransport> Ride() const { return transport; }

protected:
    virtual void Zone_OnActivated();

    engine::Task<> ShowPoint(engine::Object* root);
    void HidePoint();
    float UseDuration() const;
    float Progress() const;
    engine::Ref<PlayerCharacter> Player() const;
    void PlaySwitchVfx() const;
    /// Mounts the loaded ride on the player.
    void Mount(CharacterTransport& ride, PlayerCharacter& player);
    /// Takes the player off the ride and lets the ride go.
    void Dismount();

    engine::Ref<OffersService> service;
    const IngameOfferData* data = nullptr;
    engine::Ref<GameSession> session;
    const TransportInfo* info = nullptr;
    engine::Ref<TransportOfferPoint> point;
    float currentTimer = -1;
    engine::Ref<CharacterTransport> transport;
    bool isPopupShown = false;
    bool isOfferActive = false;
    /// A ride taken before its point was even shown must not show it afterwards.
    bool pointDismissed = false;
};

/// The ride chosen in the settings: mounted whenever no rewarded ride runs, with no point, popup, timer or record.
class DummyTransportOffer : public TransportOffer {
public:
    void OnFrame() override {}
    void Initialize(const TransportInfo& info, engine::Object* root, GameSession& session,
                    engine::Ref<OffersService> service, float activeTime) override;
    void StopTransportUse(bool immediate) override;
    engine::Task<> LoadTransport(engine::Ref<PlayerCharacter> player, std::function<void()> complete) override;
};
