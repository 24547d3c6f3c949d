#pragma once

/// A bus record that says an upgrader has reached a new level; the hotel rebuilds its walkable surface on unlocks.
class ILevelReached {
public:
    virtual int ReachedLevel() const = 0;

protected:
    ~ILevelReached() = default;
};
