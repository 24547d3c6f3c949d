#pragma once

#include "core/ui/TabContent.h"

class GameData;
class GameSession;
enum class Currency;

/// A page of a staff popup: it shows the current hotel's staff records and refreshes itself when staff changes
/// (a StaffEvent on the bus) or, while it shows, when the wallet does.
class StaffTab : public TabContent {
public:
    virtual void Initialize() = 0;
    /// The staff popup is refreshed from here when what it shows changed.
    void Refresh() { UpdateState(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Events_Listener(const IEvent& record) override;

    /// Null while no hotel is loaded.
    static GameSession* Session();
    static GameData* Data();

private:
    void Wallet_OnChange(Currency currency, float value);

    bool isWatchingWallet = false;
};
