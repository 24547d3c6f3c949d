#pragma once

class GameEventSystem;
class ItemsTransferData;

/// The little of the game session that item holders use. The session implements it and is also engine::Tracked, so
/// that a holder's handle to it turns empty when the hotel scene unloads.
class IItemsSession {
public:
    /// The scene's event bus, which hears of every item that takes off.
    virtual const GameEventSystem& ItemEvents() const = 0;
    /// The game data's timings of item flights.
    virtual const ItemsTransferData& ItemsTransfer() const = 0;

protected:
    ~IItemsSession() = default;
};
