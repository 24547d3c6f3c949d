#pragma once

/// A full-screen layer that takes touches for the game: the follow layer steers the player, the free layer pans the
/// camera. The UI root switches between them and blocks them.
class TouchLayer {
public:
    virtual ~TouchLayer() = default;
    virtual bool AreTouchesBlocked() const = 0;
    /// Blocking lets go of a touch that is held.
    virtual void SetTouchesBlocked(bool blocked) = 0;
};
