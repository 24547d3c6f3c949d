#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "characters/money/IMoneySession.h"
#include "characters/money/MoneySourceTarget.h"
#include "core/money/Price.h"
#include "engine/assets/Fields.h"
#include "engine/base/Event.h"
#include "engine/render/mesh/Model.h"
#include "engine/scene/Behaviour.h"
#include "hotel/money/IMoneyPile.h"

class Money;
class MoneyCollector;

/// A spot on a venue's floor where its earnings lie as bills in a grid of columns, rows and layers. A collector that
/// stands on it takes it column by column; money beyond the grid is kept as a hidden value, paid with the first column.
/// It reports its total after every change, so that the venue can store it and lay it out again on the next load.
class StackOfMoney : public engine::Behaviour, public IMoneyPile {
public:
    /// The new total, bills and hidden value together.
    engine::Event<float> OnMoneyAmountChanged;

    /// Called by the owner once it has set the placement.
    void Initialize(engine::Ref<IMoneySession> session);
    /// The venue's way in: the money side of its session.
    void Initialize(engine::Ref<IHotelSession> session) override;
    /// A value with no bill. One that is not finite counts as nothing.
    void Add(const Price& money) override;
    /// A bill that the hotel made for the pile.
    void AddBill(IBill& bill) override;
    engine::Event<float>& AmountChanged() override { return OnMoneyAmountChanged; }
    /// A bill just made at its starting point; the pile takes it over.
    void Add(Money& money);
    void ResetStack();
    /// Hands bills to a collector, last to first, and leaves the pile's own lists alone.
    void TransferMoney(MoneyCollector& collector, const std::vector<engine::Ref<Money>>& bills);

    bool IsFull() const override { return isFull; }
    MoneySourceTarget Placement() const { return placement; }
    void SetPlacement(MoneySourceTarget value) override { placement = value; }
    float AllMoneyValue() const { return allMoneyValue; }

    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    /// (column, row, layer).
    using Cell = std::tuple<int, int, int>;

    /// What a bill added to the total, so that it takes off the same when it leaves.
    struct PiledBill {
        engine::Ref<Money> bill;
        float counted = 0;
    };
    struct ColumnBox {
        int column = 0;
        int row = 0;
        engine::Bounds box;
    };

    static constexpr float kMoveToCell = 0.5f;
    /// A pile with less than this left counts as empty.
    static constexpr float kEmptyBelow = 1;

    static engine::Ref<MoneyCollector> CollectorOf(engine::Collider& other);
    std::string Label() const { return PlaceLabel(placement); }
    void ChangeTotal(float delta);
    void CollectColumn(int column, int row);
    /// The next free cell for a bill of that size, and where it lies in the world.
    std::pair<Cell, engine::Vec3> GetNextPosition(engine::Vec3 size);
    void CalculateBounds(engine::Vec3 size);
    void Advance();
    engine::Vec3 CellOffset(engine::Vec3 steps, engine::Vec3 size) const;
    /// The cell's own turn about the vertical, within `billTurn`.
    float CellTurn(const Cell& cell) const;
    /// Shows a plain bill on an odd layer in the light look.
    void ShowLayer(Money& money, const Cell& cell) const;
    /// A bill that flew onto a full pile turns into hidden value at its worth of that moment.
    void Hide(const engine::Ref<Money>& bill);

    int maxCols = 2;
    int maxRows = 3;
    int maxHeight = 10;
    float delay = 0;
    bool useMoneyScale = false;
    bool levelFill = true;
    /// The most that a piled bill is turned about the vertical, in degrees either way, so that a pile looks stacked by
    /// hand; each cell has its own turn, the same every time.
    float billTurn = 0;
    /// What a plain bill shows on every other layer, so that the layers read apart; none keeps every bill as it is.
    engine::Asset<engine::Model> lightLayer;

    engine::Ref<IMoneySession> session;
    float allMoneyValue = 0;
    std::vector<std::pair<int, int>> itemsToCollect;
    std::map<Cell, engine::Ref<Money>> itemsPositions;
    std::vector<ColumnBox> bounds;
    int currentCol = 0;
    int currentRow = 0;
    int currentH = 0;
    bool isFull = false;
    Price savedMoney{Currency::Dollar, 0};
    std::vector<PiledBill> allmoney;
    engine::Ref<MoneyCollector> currentCollector;
    MoneySourceTarget placement = MoneySourceTarget::None;

    DESIGNER_FIELDS(maxCols, maxRows, maxHeight, delay, useMoneyScale, levelFill, billTurn, lightLayer)
};
