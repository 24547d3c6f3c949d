/*
 * Sets up a floor where money can be dropped, piled and collected, with a session that records the
 * results. Credits reach the session through CollectMoney, which logs them and pays the wallet,
 * while events on its bus are sorted into changes and empties. Each total a pile announces goes
 * into reported, so a test can compare what was paid with what the pile says it holds.
 */
#pragma once

#include <cmath>
#include <vector>

#include "app/types/Types.h"
#include "characters/money/BoosterUsedEvent.h"
#include "characters/money/IMoneySession.h"
#include "characters/money/Money.h"
#include "characters/money/MoneyCollector.h"
#include "characters/money/StackOfMoney.h"
#include "characters/money/StackOfMoneyEmptyEvent.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/money/Wallet.h"
#include "support/Sandbox.h"

/// A game session as far as money sees it: it keeps every record on its bus and every credit.
class MoneySession : public engine::Tracked, public IMoneySession {
public:
    MoneySession() { events.Listener.Add(this, &MoneySession::Events_Listener); }

    GameEventSystem& Events() override { return events; }
    Wallet& SessionWallet() override { return wallet; }
    void CollectMoney(const Price& price) override {
        credits.push_back(price);
        wallet.Accrue(price);
    }

    // As gives null for a record of another type, so other events pass through uncounted.
    void Events_Listener(const IEvent& record) {
        if (const auto* change = record.As<CurrencyChangeEvent>()) changes.push_back(*change);
        if (record.As<StackOfMoneyEmptyEvent>()) ++empties;
    }

    // Adds the values up whatever their currency, so it matches a wallet balance only when the
    // credits share one.
    float Credited() const {
        float sum = 0;
        for (const Price& price : credits) sum += price.value;
        return sum;
    }

    GameEventSystem events;
    Wallet wallet{{}};
    std::vector<Price> credits;
    std::vector<CurrencyChangeEvent> changes;
    int empties = 0;
};

/// A hotel floor with bills, piles and collectors on it.
class MoneyTest : public testing::Test {
protected:
    /// Collectors stand still for this long and take a bill in.
    static constexpr float kCollectTime = 2;

    // The types are registered before anything is spawned, since the spawn texts name components
    // that are looked up among them.
    MoneyTest() {
        AddAllTypes(sandbox.Types());
        IMoneySession::SetCurrent(&session);
    }

    // Takes the grid as the component's settings in braces. The total is listened to last, so
    // reported starts with the first change after set-up; several piles in one test would share
    // it.
    StackOfMoney& Pile(const std::string& grid, MoneySourceTarget placement = MoneySourceTarget::Reception) {
        auto& pile = *sandbox
                          .Spawn(
                              "use: money/MoneyStack\n"
                              "StackOfMoney: " +
                              grid)
                          .Get<StackOfMoney>();
        pile.SetPlacement(placement);
        pile.Initialize(&session);
        pile.OnMoneyAmountChanged.Add(&session, [this](float total) { reported.push_back(total); });
        return pile;
    }

    Money& Bill(float value, engine::Vec3 at = engine::Vec3{0}, const std::string& kind = "money/Dollar") {
        Money& bill = engine::Template(kind).Instantiate<Money>({.position = at});
        bill.SetValue(value);
        return bill;
    }

    /// A walker whose pick-up volume is a box of `reach` around its feet.
    MoneyCollector& Collector(engine::Vec3 at, bool canCollect = true, bool flyOut = true, float reach = 0.5f) {
        // Doubled braces come out as single ones after formatting. The box is reach wide in full,
        // so 0.5 covers 0.25 to each side of the feet, less than the step of 1.17 between two
        // columns.
        engine::Object& object = sandbox.Spawn(fmt::format(R"(
at: [{}, {}, {}]
BoxCollider: {{size: [{}, 1, {}], center: [0, 0.5, 0], trigger: true}}
CapsuleCollider: {{radius: 0.2, height: 1.8, center: [0, 0.9, 0], blocking: false}}
MoneyCollector: {{trigger: ., useSpecialAnimation: {}, flyAwayDuration: 0.2, flyToTargetDuration: 0.3}}
)",
                                                           at.x, at.y, at.z, reach, reach, flyOut));
        MoneyCollector& collector = *object.Get<MoneyCollector>();
        collector.Initialize(canCollect);
        return collector;
    }

    void Boost(float scaler, bool wasUsed = true) {
        session.events.Emit(BoosterUsedEvent(TimeLimitedOfferType::IncomeBoost, {.scaler = scaler}, wasUsed));
    }

    Sandbox sandbox;
    MoneySession session;
    std::vector<float> reported;
};
