#pragma once

#include <functional>

#include "core/save/SavedEnums.h"
#include "engine/Engine.h"

class PlayerCharacter;

/// Puts on the player the skin whose template is named after its type, once the template has loaded.
class PlayerSkinSwitcher {
public:
    /// The address of a skin's template; empty for a number that names no skin.
    static std::string Address(PlayerSkinType type);
    /// The new skin takes the old one's place, turn and scale. `onComplete` is called once it is on; a player that
    /// is gone by then gets nothing.
    static engine::Task<> SwitchSkin(engine::Ref<PlayerCharacter> player, PlayerSkinType newType,
                                     std::function<void()> onComplete);
};
