#pragma once

#include <string_view>

#include "characters/money/IPlayerMark.h"
#include "characters/money/MoneyCollector.h"
#include "characters/money/MoneyGiver.h"
#include "core/save/SavedEnums.h"
#include "engine/Engine.h"
#include "hotel/parts/IPlayerCharacter.h"

class ICharacterTransport;
class IEvent;
class IPlayerCarryHandler;
class IPlayerSession;
class Input2DListener;
class PlayerMovement;
class PlayerSkin;

/// The root of the player: it wires the walker, the money and carrying parts and the skin, puts on the saved skin
/// whenever it changes, and seats the player on a ride.
class PlayerCharacter : public engine::Behaviour, public IPlayerMark, public IPlayerCharacter {
public:
    static constexpr std::string_view kAddress = "PlayerCharacter";

    void OnDestroy() override;

    /// Once, right after the player was made; the carrying part is found on the player's own objects.
    void Initialize(IPlayerSession& session, engine::Ref<Input2DListener> input);
    /// The hotel's way in: the player's side of its session.
    void Initialize(engine::Ref<IHotelSession> session, Input2DListener* input) override;
    void Deinitialize();
    /// Null dismounts. The carried stack moves to the ride's point; a ride worn on the body hangs from the skin,
    /// any other carries the model.
    void SetTransport(ICharacterTransport* transport);
    /// Flies money into `target`, with its sound, while enabled; anything else stops both.
    void SetWidthdrawVfx(bool isEnabled, engine::Ref<engine::Object> target);
    /// Takes a freshly made skin in place of the current one, which goes with its own object.
    void InitWithSkin(PlayerSkin& skin);

    engine::Ref<PlayerSkin> GetPlayerSkin() const { return playerSkin; }
    engine::Ref<PlayerMovement> Movement() const { return movement; }
    engine::Ref<::MoneyCollector> MoneyCollector() const { return moneyCollector; }
    /// Null while the player walks, or once the ride is gone.
    ICharacterTransport* Transport() const;
    /// The skin being loaded; None when no load is pending.
    PlayerSkinType NextType() const { return nextType; }

private:
    void Events_Listener(const IEvent& record);
    void TrySwitchSkin();
    IPlayerSession* Session() const { return sessionLife.IsAlive() ? session : nullptr; }

    engine::Ref<PlayerMovement> movement;
    engine::Ref<PlayerSkin> playerSkin;
    engine::Ref<::MoneyCollector> moneyCollector;
    engine::Ref<MoneyGiver> moneyGiver;
    engine::Ref<IPlayerCarryHandler> carryHandler;
    engine::Ref<engine::Behaviour> transport;
    IPlayerSession* session = nullptr;
    engine::Lifeline sessionLife;
    PlayerSkinType nextType = PlayerSkinType::None;
    engine::Task<> switching;
    bool listening = false;

    DESIGNER_FIELDS(movement, moneyCollector, moneyGiver, playerSkin)
};
