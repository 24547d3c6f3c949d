/*
 * Loads a skin template, places the new skin where the old one was and hands it to the player. The
 * work is a coroutine, so the player and its skin are looked up only after the load, when either
 * may have changed.
 */
#include "characters/player/PlayerSkinSwitcher.h"

#include "characters/player/PlayerCharacter.h"
#include "characters/player/PlayerSkin.h"

std::string PlayerSkinSwitcher::Address(PlayerSkinType type) {
    if (type == PlayerSkinType::None) return {};
    return std::string(engine::EnumName(type));
}

engine::Task<> PlayerSkinSwitcher::SwitchSkin(engine::Ref<PlayerCharacter> player, PlayerSkinType newType,
                                              std::function<void()> onComplete) {
    const engine::Template loaded = co_await engine::Template::Load(Address(newType));
    if (!player) co_return;
    const engine::Ref<PlayerSkin> old = player->GetPlayerSkin();
    engine::Object* parent = old ? old->GetObject().Parent() : &player->GetObject();
    PlayerSkin& skin = loaded.Instantiate<PlayerSkin>({.parent = parent});
    if (old) {
        engine::Object& object = skin.GetObject();
        object.SetPosition(old->GetObject().Position());
        object.SetRotation(old->GetObject().Rotation());
        object.SetLocalScale(old->GetObject().LocalScale());
    }
    // The old skin is destroyed only after the player has taken the new one, so the player is not
    // left holding a dead skin in between.
    player->InitWithSkin(skin);
    if (old) old->GetObject().Destroy();
    if (onComplete) onComplete();
}
