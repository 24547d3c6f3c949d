#include "progression/upgrades/IsEnoughMoneyCondition.h"

#include "core/data/GameData.h"

bool IsEnoughMoneyCondition::IsTrue() {
    return session && session->Data().wallet->GetValue(moneyAmount.currency) >= moneyAmount.value;
}

void IsEnoughMoneyCondition::Initialize() {
    session = ProgressSession::Current();
    if (session) session->Data().wallet->OnChange.Add(this, &IsEnoughMoneyCondition::Wallet_OnChange);
}

void IsEnoughMoneyCondition::Deinitialize() {
    if (session) session->Data().wallet->OnChange.Remove(this, &IsEnoughMoneyCondition::Wallet_OnChange);
}

void IsEnoughMoneyCondition::Wallet_OnChange(Currency /*currency*/, float /*balance*/) {
    // Any currency's change counts: the test is the balance, not the change.
    if (IsTrue()) OnConditionFullfiled();
}
