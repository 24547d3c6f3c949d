/*
 * Turns a price into bill objects, laid on a pile or thrown into the world. StackMoney and
 * DropFixedMoney round the amount to whole units and split it, while DropMoneyTips hands the price
 * on unrounded. Bills are made by MakeBill from the templates in `moneyPrefab`, so a currency
 * without a template produces nothing.
 */
#include <algorithm>
#include <cmath>

#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/money/Price.h"
#include "hotel/Hotel.h"
#include "hotel/money/IBill.h"
#include "hotel/money/IMoneyPile.h"
#include "hotel/parts/IHotelSession.h"

namespace {

/// Whole units, halves to even; an amount that is not finite (a corrupt stored pile) counts as nothing.
float WholeAmount(float value) { return std::isfinite(value) ? engine::Round(value) : 0.0f; }

}  // namespace

IBill* Hotel::MakeBill(Currency currency, engine::Vec3 position) {
    const auto bill = moneyPrefab.find(currency);
    if (bill == moneyPrefab.end()) return nullptr;
    engine::Object& made =
        bill->second.Instantiate({.parent = &GetObject(), .position = position, .rotation = engine::kNoRotation});
    return made.Get<IBill>().Get();
}

void Hotel::StackMoney(IMoneyPile& stack, engine::Vec3 startPosition, const Price& price, bool necessaryVisual) {
    // Checked up front because the loop uses what MakeBill returns without a null test.
    if (!moneyPrefab.contains(price.currency)) return;
    float remaining = WholeAmount(price.value);
    if (remaining < 1) return;
    auto bundle = static_cast<float>(gameSession->Data().MoneyCountInStack());
    if (bundle < 1) {
        Debug::LogError(fmt::format("moneyCountInStack is {}: the whole amount goes as one bill", bundle));
        bundle = remaining;
    }
    // With 250 and bundles of 100 the bills are 100, 100 and 50; `remaining` then falls to -50,
    // which ends the loop. Fullness is asked again for each bundle, since the bills just added may
    // have filled the pile.
    while (remaining > 0) {
        const float value = std::min(bundle, remaining);
        if (necessaryVisual || !stack.IsFull()) {
            IBill* bill = MakeBill(price.currency, startPosition);
            bill->SetValue(value);
            stack.AddBill(*bill);
            remaining -= bundle;
        } else {
            // A full pile shows no more bills, so the rest goes in at once: a huge stored amount would else take
            // one step per bundle.
            stack.Add(Price(price.currency, remaining));
            remaining = 0;
        }
    }
}

void Hotel::DropFixedMoney(const Price& price, engine::Vec3 position, MoneySourceTarget source, int itemsCount,
                           float collectDelay, float force) {
    if (itemsCount <= 0 || !moneyPrefab.contains(price.currency)) return;
    float remaining = WholeAmount(price.value);
    // The last bill takes up the rounding: 10 over 4 bills gives a share of 2 (2.5 goes to even)
    // and bills of 2, 2, 2 and 4. With 5 over 7 the share is 1, so five bills carry 1 and two
    // carry 0; `remaining` is -1 at the last one, and the clamp lifts that to 0.
    const float share = engine::Round(remaining / static_cast<float>(itemsCount));
    for (int i = 0; i < itemsCount; ++i) {
        const float value = i == itemsCount - 1 ? remaining : std::min(share, remaining);
        IBill* bill = MakeBill(price.currency, position);
        bill->Init(source);
        bill->SetValue(std::clamp(value, 0.0f, kMaxBillValue));
        bill->Drop(collectDelay, force);
        remaining -= share;
    }
}

void Hotel::DropMoneyTips(const Price& price, engine::Vec3 position, MoneySourceTarget source, float collectDelay,
                          float force) {
    IBill* bill = MakeBill(price.currency, position);
    if (!bill) return;
    bill->Init(source);
    bill->SetValue(price.value);
    bill->Drop(collectDelay, force);
}
