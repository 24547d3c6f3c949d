/*
 * Ties the player's parts to one session and keeps them in step when the skin or the ride changes.
 * Initialize hands out session and animator, then TrySwitchSkin compares the saved skin with the
 * one worn and starts a load if they differ; a settings event repeats that check. InitWithSkin
 * takes in a new skin, gives its animator to movement and carrying, and ends in SetTransport so
 * that the ride fits the new model. Every part is optional and tested before use.
 */
#include "characters/player/PlayerCharacter.h"

#include "characters/animation/PlayerAnimator.h"
#include "characters/input/Input2DListener.h"
#include "characters/player/PlayerCarryingOnTransportHandler.h"
#include "characters/player/PlayerMovement.h"
#include "characters/player/PlayerSeams.h"
#include "characters/player/PlayerSettingsUpdatedEvent.h"
#include "characters/player/PlayerSkin.h"
#include "characters/player/PlayerSkinSwitcher.h"
#include "core/audio/SoundService.h"
#include "core/data/GameData.h"
#include "core/events/GameEventSystem.h"
#include "core/services/ServiceLocator.h"
#include "core/session/IGameSession.h"
#include "hotel/parts/IHotelSession.h"

using engine::Search;

void PlayerCharacter::Initialize(IPlayerSession& newSession, engine::Ref<Input2DListener> input) {
    // Has to run while session still names the old session, or the listener would stay registered
    // there.
    Deinitialize();
    session = &newSession;
    // A tracked session brings its own lifeline; for any other, the player's own stands in.
    if (const auto* tracked = dynamic_cast<const engine::Tracked*>(&newSession)) {
        sessionLife = tracked->GetLifeline();
    } else {
        sessionLife = GetLifeline();
    }
    carryHandler = InChildren<IPlayerCarryHandler>(Search::IncludeInactive);
    const engine::Ref<PlayerAnimator> animator = playerSkin ? playerSkin->Animator() : engine::Ref<PlayerAnimator>{};

    if (movement) movement->Initialize(input, session, animator);
    if (moneyCollector) moneyCollector->Initialize(true);
    if (carryHandler) carryHandler->Initialize(newSession, animator, movement);
    if (moneyGiver) {
        // The session that the player gets is the hotel's game session.
        moneyGiver->Initialize(
            engine::Ref<engine::Tracked>(dynamic_cast<engine::Tracked*>(&newSession)).As<IGameSession>());
    }
    if (playerSkin) {
        playerSkin->Initialize(newSession);
        // The template's own skin places the stack too, or a ride mounted before any skin change would leave it.
        if (playerSkin->PointsHandler() && carryHandler)
            playerSkin->PointsHandler()->SetBoxesPoint(carryHandler->BoxesRoot());
    }
    // Comes after the session is stored, because the saved skin is read from it. Later changes
    // arrive through the listener added next.
    TrySwitchSkin();
    newSession.Events().Listener.Add(this, &PlayerCharacter::Events_Listener);
    listening = true;
}

void PlayerCharacter::Initialize(engine::Ref<IHotelSession> hotelSession, Input2DListener* input) {
    IPlayerSession* playerSession = hotelSession ? hotelSession->PlayerSession() : nullptr;
    // A missing hotel session and one without a player session are refused alike.
    if (!playerSession) throw std::logic_error("The player needs a session with people in it");
    Initialize(*playerSession, engine::Ref<Input2DListener>(input));
}

void PlayerCharacter::Deinitialize() {
    if (!listening) return;
    listening = false;
    // A session that is already gone has no listener list left to clean up.
    if (IPlayerSession* alive = Session()) alive->Events().Listener.Remove(this, &PlayerCharacter::Events_Listener);
}

void PlayerCharacter::OnDestroy() { Deinitialize(); }

void PlayerCharacter::Events_Listener(const IEvent& record) {
    if (record.As<PlayerSettingsUpdatedEvent>()) TrySwitchSkin();
}

void PlayerCharacter::TrySwitchSkin() {
    IPlayerSession* alive = Session();
    if (!alive) return;
    const PlayerSkinType wanted = alive->Data().GetPlayerSkin();
    const std::string address = PlayerSkinSwitcher::Address(wanted);
    if (address.empty()) {
        // A saved number from another version, or a damaged save: the player keeps the skin it has.
        engine::Log::Info(
            fmt::format("The saved skin {} names no skin; the player keeps its own", static_cast<int>(wanted)));
        return;
    }
    // A load that failed never completed: nothing is pending any more.
    if (nextType != PlayerSkinType::None && !switching.IsRunning()) nextType = PlayerSkinType::None;
    // A skin still loading counts as the current one. With A worn and B on its way, a second
    // request for B returns below, while a request for A starts a switch back.
    const PlayerSkinType current = nextType != PlayerSkinType::None
                                       ? nextType
                                       : (playerSkin ? playerSkin->GetPlayerSkinType() : PlayerSkinType::None);
    if (wanted == current) return;
    if (!engine::Template::Exists(address)) {
        engine::Log::Error("There is no skin template '" + address + "'");
        return;
    }
    // Set before the switch starts, so that a callback that runs at once is not overwritten and
    // leaves nothing marked as pending.
    nextType = wanted;
    switching = PlayerSkinSwitcher::SwitchSkin(this, wanted,
                                               engine::Guarded(this, [this] { nextType = PlayerSkinType::None; }));
}

void PlayerCharacter::InitWithSkin(PlayerSkin& skin) {
    // A model seated on a ride must go with its old skin, not stay on the ride.
    if (playerSkin && playerSkin->Skin()) playerSkin->Skin()->SetParent(&playerSkin->GetObject());
    playerSkin = skin;
    // The skin may arrive after the session has ended; it is then fitted without one.
    if (IPlayerSession* alive = Session()) skin.Initialize(*alive);
    if (skin.PointsHandler() && carryHandler) skin.PointsHandler()->SetBoxesPoint(carryHandler->BoxesRoot());
    // Movement and carrying each hold an animator of their own, so both need the new one or they
    // would go on driving the old model.
    if (movement) movement->UpdateAnimator(skin.Animator());
    if (carryHandler) carryHandler->SetAnimator(skin.Animator());
    // Points and model belong to the skin, so the current ride is mounted again on the new ones;
    // with no ride, this sets the model at the skin's origin.
    SetTransport(Transport());
}

ICharacterTransport* PlayerCharacter::Transport() const { return dynamic_cast<ICharacterTransport*>(transport.Get()); }

void PlayerCharacter::SetTransport(ICharacterTransport* ride) {
    // Kept as a Behaviour reference, which Transport() casts back. A ride therefore has to be a
    // Behaviour too, or Transport() would report none after mounting.
    transport = engine::Ref<engine::Behaviour>(dynamic_cast<engine::Behaviour*>(ride));
    if (movement) movement->SetTransport(ride);
    if (carryHandler)
        carryHandler->SetTransportAnimator(ride ? ride->TransportAnimator() : engine::Ref<PlayerAnimator>{});
    if (!playerSkin) return;
    const engine::Ref<PlayerCarryingOnTransportHandler> points = playerSkin->PointsHandler();
    if (points) points->SetTransport(ride ? ride->Type() : TransportType::None);
    const engine::Ref<engine::Object> model = playerSkin->Skin();

    // Getting off brings the model back under its skin with no offset or turn; the old ride's
    // object is not touched here.
    if (!ride) {
        if (!model) return;
        model->SetParent(&playerSkin->GetObject());
        model->SetLocalPosition(engine::Vec3{0});
        model->SetLocalRotation(engine::kNoRotation);
        return;
    }
    // A skin with a root for this kind of ride wears it on the body. Without one, the ride hangs
    // on the player itself and the model is seated on it by AddCharacter.
    const engine::Ref<engine::Object> root = points ? points->GetRootForTransport(ride->Type()) : nullptr;
    engine::Object& rideObject = ride->RideObject();
    rideObject.SetParent(root ? root.Get() : &GetObject());
    rideObject.SetLocalPosition(engine::Vec3{0});
    rideObject.SetLocalRotation(engine::kNoRotation);
    if (!root && model) ride->AddCharacter(*model);
}

void PlayerCharacter::SetWidthdrawVfx(bool isEnabled, engine::Ref<engine::Object> target) {
    const engine::Ref<SoundService> sounds = ServiceLocator<SoundService>::Get();
    // Enabling without a target counts as switching off, so bills and sound start and stop
    // together.
    if (isEnabled && target) {
        if (moneyGiver) moneyGiver->CreateMoneyVfx(target);
        // Owned by the player, so that the loop cannot outlive it.
        if (sounds) sounds->Play(SoundType::depositing_money, this);
        return;
    }
    if (moneyGiver) moneyGiver->StopVfx();
    if (sounds) sounds->Stop(SoundType::depositing_money);
}
