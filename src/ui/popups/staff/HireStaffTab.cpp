/*
 * Builds one buy row for each entry of a price list and keeps the rows in step with hiring and the
 * wallet. Initialize copies the concrete tab's list into `rows` and creates the items from it;
 * later refreshes and presses go from an item's id back to its row. The base class decides whether
 * a press counts, and the concrete tabs decide who is hired and how a purchase is made.
 */
#include "ui/popups/staff/HireStaffTab.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/money/Wallet.h"
#include "core/session/GameSession.h"

void HireStaffTab::Initialize() {
    if (!itemsHolder) return engine::Log::Error("The hire page " + Name() + " has no holder for its rows");
    // The loop runs over a copy of the list, so that destroying a child cannot disturb the
    // iteration.
    for (engine::Object* child : std::vector<engine::Object*>(itemsHolder->Children())) child->Destroy();
    items.clear();
    rows = Rows();
    for (const Row& row : rows) {
        BuyItem& item = itemPrefab.Instantiate<BuyItem>({.parent = itemsHolder.Get()});
        item.Initialize(row.id, [this](BuyItem& clicked) { OnClickBuy(clicked); });
        items.emplace_back(item);
    }
    UpdateState();
}

// Gives null for an unknown id and the first match for a repeated one. The pointer leads into
// `rows` and holds until Initialize replaces the list.
const HireStaffTab::Row* HireStaffTab::RowOf(int id) const {
    const auto found = std::ranges::find(rows, id, &Row::id);
    return found == rows.end() ? nullptr : &*found;
}

void HireStaffTab::UpdateState() {
    const GameData* data = Data();
    if (!data) return;
    for (const engine::Ref<BuyItem>& item : items) {
        if (!item) continue;
        const bool hired = IsHired(item->Id());
        item->SetActiveState(!hired);
        item->SetName(fmt::format(fmt::runtime(nameFormat), item->Id()));
        const Row* row = RowOf(item->Id());
        if (!row) continue;
        item->SetPrice(row->cost.ToPriceString(false));
        item->SetInteractableButton(!hired && IsOffered(item->Id()) && data->wallet->HasResouces(row->cost));
    }
}

void HireStaffTab::OnClickBuy(BuyItem& item) {
    const Row* row = RowOf(item.Id());
    // Tested again on the press, because the button's state is only as fresh as the last refresh.
    if (!row || IsHired(row->id) || !IsOffered(row->id)) return;
    Buy(*row);
}

std::vector<HireStaffTab::Row> HireCleanerTab::Rows() const {
    std::vector<Row> list;
    if (const GameData* data = Data()) {
        for (const CleanerData& row : data->CleanerPrice()) list.push_back({static_cast<int>(row.Id), row.cost});
    }
    return list;
}

bool HireCleanerTab::IsHired(int id) const {
    const GameData* data = Data();
    return data &&
           std::ranges::find(data->GetUnlockCleaners(), static_cast<CleanerId>(id)) != data->GetUnlockCleaners().end();
}

void HireCleanerTab::Buy(const Row& row) {
    // Nothing is withdrawn here: the session gets the id alone.
    if (GameSession* session = Session()) session->BuyCleaner(row.id);
}

std::vector<HireStaffTab::Row> HireConciergeTab::Rows() const {
    std::vector<Row> list;
    if (const GameData* data = Data()) {
        for (const ConciergeData& row : data->ConciergePrice()) list.push_back({static_cast<int>(row.Id), row.cost});
    }
    return list;
}

bool HireConciergeTab::IsHired(int id) const {
    const GameData* data = Data();
    return data && std::ranges::find(data->GetUnlockConcierges(), static_cast<ConciergeId>(id)) !=
                       data->GetUnlockConcierges().end();
}

bool HireConciergeTab::IsOffered(int id) const {
    const GameData* data = Data();
    // With a saved count of 2 only id 3 is on offer; id 4 has to wait until the count reaches 3.
    return data && id == data->GetConciergeUpgrades() + 1;
}

void HireConciergeTab::Buy(const Row& row) {
    GameSession* session = Session();
    // A failed withdrawal ends the purchase before anything is recorded.
    if (!session || !session->Data().wallet->TryWithdraw(row.cost)) return;
    session->BuyConcierge(static_cast<ConciergeId>(row.id));
    // Sent after the hire is recorded, so pages that refresh on it read the new state.
    session->Events().Emit(StaffEvent());
}
