#pragma once

#include <string>

#include "core/money/Cost.h"
#include "core/ui/BuyItem.h"
#include "ui/popups/staff/StaffTab.h"

/// The upgrade page of a staff popup: "20% Faster" buys the next speed row of the balance until the last, and
/// "Can collect money" buys the skill once. A bought-out row goes for the rest of the opening.
class UpgradeStaffTab : public StaffTab {
public:
    void Initialize() override;

    engine::Ref<BuyItem> FastButton() const { return fastBtn; }
    engine::Ref<BuyItem> CollectMoneyButton() const { return collectMoneyBtn; }

protected:
    void UpdateState() override;

    virtual int SpeedLevel() const = 0;
    virtual int SpeedRows() const = 0;
    /// The row of the current level, the last one past it.
    virtual const Cost& SpeedCost() const = 0;
    virtual bool CanCollectMoney() const = 0;
    virtual const Cost& CollectMoneyCost() const = 0;
    virtual void BuyFaster() = 0;
    /// Paid already.
    virtual void GrantCollectMoney() = 0;

private:
    void OnClickBuyFaster(BuyItem& item);
    void OnClickBuyCollectMoney(BuyItem& item);
    void RebuildLayout();

    engine::Ref<BuyItem> fastBtn;
    engine::Ref<BuyItem> collectMoneyBtn;
    std::string fastName = "20% Faster";
    std::string collectMoneyName = "Can collect money";

    DESIGNER_FIELDS(fastBtn, collectMoneyBtn, fastName, collectMoneyName)
};

class UpgradeCleanerTab : public UpgradeStaffTab {
protected:
    int SpeedLevel() const override;
    int SpeedRows() const override;
    const Cost& SpeedCost() const override;
    bool CanCollectMoney() const override;
    const Cost& CollectMoneyCost() const override;
    void BuyFaster() override;
    void GrantCollectMoney() override;
};

class UpgradeConciergeTab : public UpgradeStaffTab {
protected:
    int SpeedLevel() const override;
    int SpeedRows() const override;
    const Cost& SpeedCost() const override;
    bool CanCollectMoney() const override;
    const Cost& CollectMoneyCost() const override;
    void BuyFaster() override;
    void GrantCollectMoney() override;
};
