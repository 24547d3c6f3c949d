#pragma once

#include "engine/base/Ref.h"

class GameEventSystem;
class Price;
class Wallet;

/// What bills, collectors and piles need of the hotel scene's game session: its event bus, its wallet and the way
/// money enters it. The session implements it, is also engine::Tracked, and makes itself current while it stands.
class IMoneySession {
public:
    virtual GameEventSystem& Events() = 0;
    virtual Wallet& SessionWallet() = 0;
    /// Credits the wallet and marks the saved data dirty.
    virtual void CollectMoney(const Price& price) = 0;

    /// The session of the hotel that stands; empty while none does, and once it is gone.
    static engine::Ref<IMoneySession> Current();
    static void SetCurrent(engine::Ref<IMoneySession> session);

protected:
    ~IMoneySession() = default;
};
