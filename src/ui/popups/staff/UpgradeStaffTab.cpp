/*
 * Runs two purchase rows, a speed upgrade bought level by level and a skill bought once. The base
 * class handles display, limits and presses, while the cleaner and concierge tabs map its
 * questions to their own hotel and balance fields. The skill is paid for here before it is
 * granted; the speed purchase is handed to the session as a whole. A refresh ends by announcing
 * itself, which lets the popup move its reward button.
 */
#include "ui/popups/staff/UpgradeStaffTab.h"

#include "core/data/GameData.h"
#include "core/money/Wallet.h"
#include "core/session/GameSession.h"
#include "engine/ui/Layout.h"

namespace {
// The cost getters return references, so their fallback has to outlive the call; a temporary would
// dangle.
const Cost kNoCost{};
}

void UpgradeStaffTab::Initialize() {
    if (fastBtn) {
        fastBtn->Initialize(0, [this](BuyItem& item) { OnClickBuyFaster(item); });
        fastBtn->SetName(fastName);
    }
    if (collectMoneyBtn) {
        collectMoneyBtn->Initialize(0, [this](BuyItem& item) { OnClickBuyCollectMoney(item); });
        collectMoneyBtn->SetName(collectMoneyName);
        // Set once here, whereas the speed price is rewritten on every refresh because it follows
        // the level.
        collectMoneyBtn->SetPrice(CollectMoneyCost().ToPriceString(false));
    }
    UpdateState();
}

void UpgradeStaffTab::UpdateState() {
    const GameData* data = Data();
    if (!data) return;
    // With 5 speed rows, levels 0 to 4 keep the button and level 5 hides it.
    if (fastBtn && SpeedLevel() >= SpeedRows()) fastBtn->GetObject().SetActive(false);
    if (collectMoneyBtn && CanCollectMoney()) collectMoneyBtn->GetObject().SetActive(false);
    if (fastBtn) {
        fastBtn->SetPrice(SpeedCost().ToPriceString(false));
        fastBtn->SetInteractableButton(data->wallet->HasResouces(SpeedCost()));
    }
    if (collectMoneyBtn) collectMoneyBtn->SetInteractableButton(data->wallet->HasResouces(CollectMoneyCost()));
    // Rebuilt before the announcement, since the popup places its button by the page's size.
    RebuildLayout();
    OnStateUpdated();
}

void UpgradeStaffTab::RebuildLayout() {
    if (const engine::Ref<engine::Layout> layout = Get<engine::Layout>()) layout->Rebuild();
}

void UpgradeStaffTab::OnClickBuyFaster(BuyItem& /*item*/) {
    // The limit is tested by level because SpeedCost still names a price past the last row.
    if (SpeedLevel() >= SpeedRows()) return;
    BuyFaster();
    // The wallet has told the page of the payment before the level rose.
    UpdateState();
}

void UpgradeStaffTab::OnClickBuyCollectMoney(BuyItem& /*item*/) {
    GameData* data = Data();
    // TryWithdraw tests and takes the sum in one step, and the grant itself charges nothing.
    if (data && data->wallet->TryWithdraw(CollectMoneyCost())) GrantCollectMoney();
}

int UpgradeCleanerTab::SpeedLevel() const { return Data() ? Data()->currentHotel->cleanerLevel : 0; }
// Without a balance there are 0 rows, which UpdateState treats as bought out, as level 0 already
// reaches that limit.
int UpgradeCleanerTab::SpeedRows() const {
    return Data() && Data()->currentRemoteData
               ? static_cast<int>(Data()->currentRemoteData->cleanerUpgradeSpeedData.size())
               : 0;
}
const Cost& UpgradeCleanerTab::SpeedCost() const { return Data() ? Data()->GetCleanerData().cost : kNoCost; }
bool UpgradeCleanerTab::CanCollectMoney() const { return Data() && Data()->currentHotel->cleanerCanCollectMoney; }
const Cost& UpgradeCleanerTab::CollectMoneyCost() const {
    return Data() && Data()->currentRemoteData ? Data()->currentRemoteData->costCollectMoneyCleaner : kNoCost;
}
void UpgradeCleanerTab::BuyFaster() {
    if (GameSession* session = Session()) session->UpCleanerLevel();
}
void UpgradeCleanerTab::GrantCollectMoney() {
    if (GameSession* session = Session()) session->CanCollectMoneyCleaner();
}

// The concierge tab mirrors the cleaner tab with its own fields and the same fallbacks, so a
// change to the rules of one usually concerns both.
int UpgradeConciergeTab::SpeedLevel() const { return Data() ? Data()->currentHotel->conciergeLevel : 0; }
int UpgradeConciergeTab::SpeedRows() const {
    return Data() && Data()->currentRemoteData
               ? static_cast<int>(Data()->currentRemoteData->conciergeUpgradeSpeedData.size())
               : 0;
}
const Cost& UpgradeConciergeTab::SpeedCost() const { return Data() ? Data()->GetConciergeData().cost : kNoCost; }
bool UpgradeConciergeTab::CanCollectMoney() const { return Data() && Data()->currentHotel->conciergeCanCollectMoney; }
const Cost& UpgradeConciergeTab::CollectMoneyCost() const {
    return Data() && Data()->currentRemoteData ? Data()->currentRemoteData->costCollectMoneyConcierge : kNoCost;
}
void UpgradeConciergeTab::BuyFaster() {
    if (GameSession* session = Session()) session->UpConciergeLevel();
}
void UpgradeConciergeTab::GrantCollectMoney() {
    if (GameSession* session = Session()) session->CanCollectMoneyConcierge();
}
