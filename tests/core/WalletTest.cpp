/*
 * Checks how a wallet holds, spends and stores money in each currency. The fixture puts a wallet
 * with 50 dollars inside a sandbox and subscribes to its two events, so a test can compare the
 * balance, the stored preference and the recorded changes and income after one operation. The
 * plain tests at the end build wallets of their own to cover the starting money and a restart.
 */
#include "core/money/Wallet.h"
#include "core/storage/PreferenceStore.h"
#include "support/Sandbox.h"

namespace {

Cost Dollars(float value) {
    Cost cost;
    cost.Price.emplace_back(Currency::Dollar, value);
    return cost;
}

class WalletTest : public testing::Test, public engine::Tracked {
protected:
    void Wallet_OnChange(Currency currency, float value) { changes.emplace_back(currency, value); }
    void Wallet_OnIncome(float value) { income += value; }

    // Declared before the wallet, so the sandboxed storage exists when the wallet is built and
    // outlives it.
    Sandbox sandbox;
    Wallet wallet{{{Currency::Dollar, 50}}};
    std::vector<std::pair<Currency, float>> changes;
    float income = 0;

    void SetUp() override {
        wallet.OnChange.Add(this, &WalletTest::Wallet_OnChange);
        wallet.OnIncome.Add(this, &WalletTest::Wallet_OnIncome);
    }
};

TEST_F(WalletTest, StartsFromTheStartingMoneyAndStoresEveryChangeAtOnce) {
    EXPECT_EQ(wallet.GetValue(Currency::Dollar), 50);
    EXPECT_EQ(wallet.GetValue(Currency::Ticket), 0);
    // Starting money alone writes nothing; the key appears with the first change.
    EXPECT_FALSE(PreferenceStore::HasKey("Dollar"));

    wallet.Accrue(Price(Currency::Dollar, 12.5f));
    wallet.Accrue(Price(Currency::Ticket, 2));
    EXPECT_EQ(PreferenceStore::GetFloat("Dollar"), 62.5f);
    // The event carries the new balance, not the amount added: 50 + 12.5 gives 62.5.
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(Currency::Dollar, 62.5f), std::pair(Currency::Ticket, 2.0f)));
    EXPECT_EQ(income, 14.5f);  // tickets count as income too

    Cost both = Dollars(1);
    both.Price.emplace_back(Currency::Ticket, 1);
    wallet.Accrue(both);
    EXPECT_EQ(income, 14.5f);  // a whole cost does not
    EXPECT_EQ(wallet.GetValue(Currency::Ticket), 3);
}

TEST_F(WalletTest, ChecksBalancesRoundedHalfToEven) {
    // 99.5 rounds to the even 100 and covers the price, and the balance then ends at 0 rather than
    // -0.5. Below, 98.5 rounds down to the even 98, so a price of 99 is refused and nothing is
    // taken.
    wallet.SetValue(Currency::Dollar, 99.5f);
    EXPECT_TRUE(wallet.HasResouces(Dollars(100)));
    EXPECT_TRUE(wallet.TryWithdraw(Dollars(100)));
    EXPECT_EQ(wallet.GetValue(Currency::Dollar), 0);

    wallet.SetValue(Currency::Dollar, 98.5f);
    EXPECT_FALSE(wallet.TryWithdraw(Dollars(99)));
    EXPECT_EQ(wallet.GetValue(Currency::Dollar), 98.5f);
    EXPECT_TRUE(wallet.HasResouces(Cost{}));
}

TEST_F(WalletTest, WithdrawalsNeverGoBelowZero) {
    wallet.SetValue(Currency::Dollar, 20);
    wallet.Withdraw(Price(Currency::Dollar, 30));
    EXPECT_EQ(wallet.GetValue(Currency::Dollar), 0);

    wallet.SetValue(Currency::Dollar, 25);
    Cost asked = Dollars(40);
    asked.Price.emplace_back(Currency::Ticket, 5);
    // Takes what is there and returns it: 25 of the 40 dollars and 0 of the 5 tickets. A currency
    // that gave nothing keeps its entry in the result.
    const Cost taken = wallet.ContinueWithdraw(asked);
    EXPECT_EQ(taken.ToString(), "Dollar = 25,Ticket = 0");
    EXPECT_EQ(wallet.GetValue(Currency::Dollar), 0);

    changes.clear();
    const Cost nothing = wallet.ContinueWithdraw(Dollars(40));
    EXPECT_TRUE(nothing.IsZero());
    EXPECT_EQ(nothing.Price.size(), 1u);
    EXPECT_EQ(changes.size(), 1u);  // written, and told, even when nothing changed
}

TEST(WalletStartTest, RefusesStartingMoneyThatNamesACurrencyTwice) {
    Sandbox sandbox;
    EXPECT_THROW(Wallet({{Currency::Dollar, 5}, {Currency::Dollar, 7}}), std::invalid_argument);
}

TEST(WalletStartTest, BalancesSurviveARestart) {
    Sandbox sandbox;
    Wallet({{Currency::Dollar, 50}}).Accrue(Price(Currency::Dollar, 7));
    PreferenceStore::Save();
    // The second wallet finds 57 in the store and must prefer it to its starting 50.
    sandbox.Restart();
    EXPECT_EQ(Wallet({{Currency::Dollar, 50}}).GetValue(Currency::Dollar), 57);
}

}  // namespace
