#pragma once

/// Marks the player's character, so that a money collector can tell it rides on the player.
class IPlayerMark {
public:
    virtual ~IPlayerMark() = default;
};
