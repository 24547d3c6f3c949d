#pragma once

#include "core/money/MoneyFields.h"
#include "engine/assets/Fields.h"
#include "progression/ProgressSession.h"
#include "progression/upgrades/ICondition.h"

/// The wallet holds at least a sum of one currency.
class IsEnoughMoneyCondition : public ICondition {
public:
    bool IsTrue() override;
    void Initialize() override;
    void Deinitialize() override;

    Price moneyAmount;

private:
    void Wallet_OnChange(Currency currency, float balance);

    engine::Ref<ProgressSession> session;

    DESIGNER_FIELDS(moneyAmount)
};
