#pragma once

#include <string>
#include <vector>

#include "core/money/Cost.h"
#include "core/ui/BuyItem.h"
#include "ui/popups/staff/StaffTab.h"

/// The hire page of a staff popup: a row for each worker of the balance's price list, greyed once hired. A kind
/// says which list, which are hired and what a purchase does.
class HireStaffTab : public StaffTab {
public:
    void Initialize() override;
    const std::vector<engine::Ref<BuyItem>>& Items() const { return items; }

protected:
    struct Row {
        int id = 0;
        Cost cost;
    };

    void UpdateState() override;
    void OnClickBuy(BuyItem& item);

    virtual std::vector<Row> Rows() const = 0;
    virtual bool IsHired(int id) const = 0;
    /// Whether the row may be bought now, beside the wallet covering it.
    virtual bool IsOffered(int /*id*/) const { return true; }
    virtual void Buy(const Row& row) = 0;

private:
    const Row* RowOf(int id) const;

    engine::Ref<engine::Object> itemsHolder;
    engine::Template itemPrefab;
    /// "{0}" is the worker's number.
    std::string nameFormat;

    std::vector<engine::Ref<BuyItem>> items;
    std::vector<Row> rows;

    DESIGNER_FIELDS(itemsHolder, itemPrefab, nameFormat)
};

class HireCleanerTab : public HireStaffTab {
protected:
    std::vector<Row> Rows() const override;
    bool IsHired(int id) const override;
    void Buy(const Row& row) override;
};

/// Receptionists are hired in their order, each for its row's price, so that the saved count of receptionists
/// always names the desks that are staffed.
class HireConciergeTab : public HireStaffTab {
protected:
    std::vector<Row> Rows() const override;
    bool IsHired(int id) const override;
    bool IsOffered(int id) const override;
    void Buy(const Row& row) override;
};
