/*
 * Keeps one label equal to the wallet's balance of one currency, first by a direct read and then
 * through the wallet's change event.
 */
#include "ui/hud/MoneyCounter.h"

#include "core/data/GameData.h"
#include "core/money/IntExtends.h"
#include "core/session/GameSession.h"

void MoneyCounter::Initialize(GameSession& gameSession) {
    session = gameSession;
    Wallet& wallet = *gameSession.Data().wallet;
    // The wallet outlives the hotel; its handler goes with this counter.
    wallet.OnChange.Add(this, &MoneyCounter::Wallet_OnChange);
    // Shows the balance already held, without waiting for a change.
    Show(wallet.GetValue(currency));
}

void MoneyCounter::Wallet_OnChange(Currency changed, float balance) {
    if (changed == currency) Show(balance);
}

void MoneyCounter::Show(float balance) {
    if (text) text->SetValue(IntExtends::ToFormatNumber(balance));
}
