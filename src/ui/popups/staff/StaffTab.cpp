/*
 * Gives the staff pages the current session's data and calls their UpdateState on staff events and
 * wallet changes. The wallet is watched from OnEnable to OnDisable.
 */
#include "ui/popups/staff/StaffTab.h"

#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/money/Wallet.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"

GameSession* StaffTab::Session() { return ServiceLocator<GameSession>::Get().Get(); }

GameData* StaffTab::Data() {
    GameSession* session = Session();
    return session ? &session->Data() : nullptr;
}

void StaffTab::OnEnable() {
    TabContent::OnEnable();
    GameData* data = Data();
    // A page enabled without a hotel stays unsubscribed until it is enabled again.
    if (!data || !data->wallet) return;
    data->wallet->OnChange.Add(this, &StaffTab::Wallet_OnChange);
    isWatchingWallet = true;
}

void StaffTab::OnDisable() {
    TabContent::OnDisable();
    GameData* data = Data();
    // The flag limits removal to a subscription that was made, and the data is looked up again
    // because it may be gone by now.
    if (isWatchingWallet && data && data->wallet) data->wallet->OnChange.Remove(this, &StaffTab::Wallet_OnChange);
    isWatchingWallet = false;
}

void StaffTab::Events_Listener(const IEvent& record) {
    if (record.As<StaffEvent>()) UpdateState();
}

void StaffTab::Wallet_OnChange(Currency /*currency*/, float /*value*/) {
    if (GetObject().IsActive()) UpdateState();
}
