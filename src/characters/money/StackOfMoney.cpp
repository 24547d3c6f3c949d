/*
 * Keeps one total over two stores: bills, each listed in allmoney with what it added, and
 * savedMoney, the value that has no bill. A bill takes the first free cell in scan order and flies
 * there; on a full pile it flies in all the same and Hide turns it into saved value. While a
 * collector stands on the pile, both ways of adding hand the money straight to it and leave the
 * stores alone. OnFrame compares the collector's bounds with the column boxes, and CollectColumn
 * empties the columns that touch. The placement must be set before money arrives, since labels
 * come from it.
 */
#include "characters/money/StackOfMoney.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "characters/money/Money.h"
#include "characters/money/MoneyCollector.h"
#include "characters/money/StackOfMoneyEmptyEvent.h"
#include "core/events/GameEventSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/mesh/ModelView.h"
#include "engine/tween/Tweens.h"
#include "hotel/parts/IHotelSession.h"

namespace {

// A NaN or infinity would stay in the running total through every later sum, so it becomes 0 here.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

void StackOfMoney::Initialize(engine::Ref<IMoneySession> value) {
    session = value;
    ResetStack();
}

void StackOfMoney::Initialize(engine::Ref<IHotelSession> hotelSession) {
    // The hotel's session is also the one that money enters through.
    Initialize(hotelSession.As<IMoneySession>());
}

// A bill of any class other than Money is ignored.
void StackOfMoney::AddBill(IBill& bill) {
    if (auto* money = dynamic_cast<Money*>(&bill)) Add(*money);
}

// Resets the scan cursor and the full flag; bills, saved value and total stay.
void StackOfMoney::ResetStack() {
    isFull = false;
    currentRow = 0;
    // Before the first cell, so that the first step of the scan lands on it.
    currentCol = levelFill ? -1 : 0;
    currentH = levelFill ? 0 : -1;
}

void StackOfMoney::ChangeTotal(float delta) {
    allMoneyValue += delta;
    OnMoneyAmountChanged(allMoneyValue);
}

void StackOfMoney::Add(const Price& money) {
    const Price value{money.currency, Finite(money.value)};
    if (currentCollector) {
        currentCollector->AddMoneyImmediately(value, Label());
        return;
    }
    savedMoney.Add(value);
    ChangeTotal(value.value);
}

void StackOfMoney::Add(Money& money) {
    money.SetIsCanCollect(false);
    money.Init(placement);
    if (currentCollector) {
        currentCollector->AddAttract(engine::Ref<Money>(money), Label());
        return;
    }
    // Read once and kept with the bill, so that the total later loses exactly what it gained, even
    // if the bill's worth changes.
    const float counted = Finite(money.Value());
    allmoney.push_back({money, counted});
    ChangeTotal(counted);

    engine::Object& object = money.GetObject();
    object.SetParent(&GetObject());
    engine::Vec3 size{0};
    if (auto box = object.Get<engine::BoxCollider>()) size = box->Size();
    if (useMoneyScale) size *= object.LocalScale();
    const auto [cell, position] = GetNextPosition(size);
    engine::Tween move = engine::Tweens::Move(object, position, kMoveToCell).BindTo(*this);
    if (billTurn != 0) engine::Tweens::RotateLocal(object, {0, CellTurn(cell), 0}, kMoveToCell).BindTo(*this);
    ShowLayer(money, cell);
    // GetNextPosition has just settled isFull for this bill, so the test has to come after it.
    if (isFull) {
        move.OnComplete([this, bill = engine::Ref<Money>(money)] { Hide(bill); });
    } else {
        // Entered before the bill lands, so that the next bill gets another cell and a collector
        // can take this one in flight.
        itemsPositions[cell] = money;
    }
}

void StackOfMoney::Hide(const engine::Ref<Money>& bill) {
    auto piled = std::ranges::find_if(allmoney, [&](const PiledBill& entry) { return entry.bill == bill; });
    if (piled == allmoney.end()) return;
    const float counted = piled->counted;
    allmoney.erase(piled);
    if (!bill) return;
    // The booster may have changed the bill's worth on the way: the total follows what is hidden now.
    const float worth = Finite(bill->Value());
    // A bill counted at 5 and worth 8 on landing adds 8 to the saved value and raises the total by
    // 3.
    savedMoney.Add(Price{savedMoney.currency, worth});
    if (worth != counted) ChangeTotal(worth - counted);
    bill->GetObject().Destroy();
}

// Scans from the first cell each time, so that gaps left by collected columns fill up first. With
// 2 columns, 3 rows and 10 layers, 60 bills get cells; the scan for the 61st runs off the end and
// sets isFull.
std::pair<StackOfMoney::Cell, engine::Vec3> StackOfMoney::GetNextPosition(engine::Vec3 size) {
    // Made once, from the first bill's size; later bills do not change the boxes.
    if (bounds.empty()) CalculateBounds(size);
    currentCol = currentRow = currentH = 0;
    while (!isFull && itemsPositions.contains({currentCol, currentRow, currentH})) Advance();
    const Cell cell{currentCol, currentRow, currentH};
    // A cell is (column, row, layer) while steps are (x, y, z), so row and layer change places.
    const engine::Vec3 steps{static_cast<float>(currentCol), static_cast<float>(currentH),
                             static_cast<float>(currentRow)};
    return {cell, Position() + CellOffset(steps, size)};
}

// Counts like an odometer. By level, columns turn fastest, then rows, then layers: with 2 columns,
// (1, 0, 0) is followed by (0, 1, 0). Otherwise a column grows to its full height before the next
// one starts.
void StackOfMoney::Advance() {
    if (levelFill) {
        if (++currentCol < maxCols) return;
        currentCol = 0;
        if (++currentRow < maxRows) return;
        currentRow = 0;
        if (++currentH >= maxHeight) isFull = true;
        return;
    }
    if (++currentH < maxHeight) return;
    currentH = 0;
    if (++currentCol < maxCols) return;
    currentCol = 0;
    if (++currentRow >= maxRows) isFull = true;
}

engine::Vec3 StackOfMoney::CellOffset(engine::Vec3 steps, engine::Vec3 size) const {
    const engine::Object& object = GetObject();
    const engine::Vec3 offset = object.Right() * steps.x + object.Up() * steps.y + object.Forward() * steps.z;
    return offset * size;
}

float StackOfMoney::CellTurn(const Cell& cell) const {
    // a fixed shuffle of steps from -1 to 1, so that neighbours, above and beside, differ
    constexpr std::array kSteps{0.25f, -0.75f, 1.0f, -0.5f, 0.75f, -1.0f, 0.5f, -0.25f, 0.0f};
    const auto [column, row, layer] = cell;
    // Cell (1, 2, 3) gives 5 + 6 + 21 = 32, and 32 % 9 = 5 picks -1, a full turn the negative way.
    // None of 5, 3 and 7 is a multiple of 9, so one step along any axis picks a different entry.
    return billTurn * kSteps[static_cast<std::size_t>(column * 5 + row * 3 + layer * 7) % kSteps.size()];
}

void StackOfMoney::ShowLayer(Money& money, const Cell& cell) const {
    if (!lightLayer || money.ShowsPremiumSkin() || std::get<2>(cell) % 2 == 0) return;
    if (const auto view = money.GetObject().InChildren<engine::ModelView>()) view->SetModel(lightLayer);
}

void StackOfMoney::CalculateBounds(engine::Vec3 size) {
    for (int row = 0; row < maxRows; ++row) {
        for (int column = 0; column < maxCols; ++column) {
            // One bill height up, so that a collector's volume on the floor still reaches it.
            const engine::Vec3 steps{static_cast<float>(column), 1, static_cast<float>(row)};
            bounds.push_back({column, row, engine::Bounds::Around(Position() + CellOffset(steps, size), size)});
        }
    }
}

void StackOfMoney::OnFrame() {
    if (!currentCollector || allmoney.empty()) return;
    const engine::Bounds reach = currentCollector->ColliderBounds();
    for (const ColumnBox& column : bounds) {
        // Bills leave by whole columns and cells fill from the bottom, so a column with any bill
        // has one on layer 0.
        if (itemsPositions.contains({column.column, column.row, 0}) && column.box.Intersects(reach)) {
            itemsToCollect.emplace_back(column.column, column.row);
        }
    }
    for (const auto& [column, row] : itemsToCollect) CollectColumn(column, row);
    itemsToCollect.clear();
}

void StackOfMoney::CollectColumn(int column, int row) {
    isFull = false;
    MoneyCollector& collector = *currentCollector;
    const std::string label = Label();
    // Zeroed once paid, so that further columns taken in the same frame do not pay it again.
    if (savedMoney.value > 0) {
        allMoneyValue -= savedMoney.value;
        collector.AddMoneyImmediately(savedMoney, label);
        savedMoney.value = 0;
    }
    // The map sorts by column, row, then layer, so one column's bills lie next to each other,
    // starting at layer 0.
    for (auto it = itemsPositions.lower_bound({column, row, 0});
         it != itemsPositions.end() && std::get<0>(it->first) == column && std::get<1>(it->first) == row;) {
        const engine::Ref<Money> bill = it->second;
        it = itemsPositions.erase(it);
        auto piled = std::ranges::find_if(allmoney, [&](const PiledBill& entry) { return entry.bill == bill; });
        if (piled == allmoney.end()) continue;
        allMoneyValue -= piled->counted;
        allmoney.erase(piled);
        collector.AddAttract(bill, label);
    }
    // The total was lowered directly above, so listeners hear one change for the whole column.
    OnMoneyAmountChanged(allMoneyValue);
    if ((allMoneyValue < kEmptyBelow || allmoney.empty()) && session) {
        session->Events().Emit(StackOfMoneyEmptyEvent(*this));
    }
}

void StackOfMoney::TransferMoney(MoneyCollector& collector, const std::vector<engine::Ref<Money>>& bills) {
    const std::string label = Label();
    for (auto it = bills.rbegin(); it != bills.rend(); ++it) collector.AddAttract(*it, label);
}

engine::Ref<MoneyCollector> StackOfMoney::CollectorOf(engine::Collider& other) {
    // A trigger hears only of bodies: a character's collector is its own trigger, somewhere on the body's object.
    return other.GetObject().InChildren<MoneyCollector>();
}

void StackOfMoney::OnTriggerEnter(engine::Collider& other) {
    // The first collector keeps the pile until it leaves; others that step on meanwhile are passed
    // over.
    if (currentCollector) return;
    const engine::Ref<MoneyCollector> collector = CollectorOf(other);
    if (collector && collector->IsCanCollect()) currentCollector = collector;
}

void StackOfMoney::OnTriggerExit(engine::Collider& other) {
    if (currentCollector && CollectorOf(other) == currentCollector) currentCollector = nullptr;
}
