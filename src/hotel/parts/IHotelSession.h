#pragma once

class GameData;
class GameEventSystem;
class ICustomersSession;
class IGameSession;
class IItemsSession;
class IPlayerSession;
class IReceptionReports;

/// What the hotel and its venues need of the scene's game session. The session implements it; the hotel keeps it as
/// a handle, so the session must also be engine::Tracked. The people of the hotel each see their own side of it.
class IHotelSession {
public:
    virtual GameData& Data() const = 0;
    virtual GameEventSystem& EventBus() = 0;
    /// The session as the app-lifetime services see it.
    virtual IGameSession& AsGameSession() = 0;
    /// Where the reception's records of other subjects go; null drops them.
    virtual IReceptionReports* ReceptionReports() = 0;
    /// The session as the player, the guests and item holders see it; null where a session has no people.
    virtual IPlayerSession* PlayerSession() { return nullptr; }
    virtual ICustomersSession* CustomersSession() { return nullptr; }
    virtual IItemsSession* ItemsSession() { return nullptr; }

protected:
    ~IHotelSession() = default;
};
