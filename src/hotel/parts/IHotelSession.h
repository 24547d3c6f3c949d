#pragma once

class GameData;
class GameEventSystem;
class IGameSession;
class IReceptionReports;

/// What the hotel and its venues need of the scene's game session. The session implements it; the hotel keeps it as
/// a handle, so the session must also be engine::Tracked.
class IHotelSession {
public:
    virtual GameData& Data() const = 0;
    virtual GameEventSystem& EventBus() = 0;
    /// The session as the app-lifetime services see it.
    virtual IGameSession& AsGameSession() = 0;
    /// Where the reception's records of other subjects go; null drops them.
    virtual IReceptionReports* ReceptionReports() = 0;

protected:
    ~IHotelSession() = default;
};
