/*
 * Gives a bill its look, its worth and the moment from which it may be taken. Initialising it
 * picks the skin and subscribes it to the current session's bus. A booster event then updates the
 * factor and skin flag that all bills share, and the bill rebuilds its look. Worth is computed on
 * request from the raw value and that factor, so nothing stored in the bill has to be refreshed.
 */
#include "characters/money/Money.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/money/BoosterUsedEvent.h"
#include "core/events/GameEventSystem.h"
#include "core/util/TransformEx.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/base/Static.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DroppedBody.h"

namespace {

struct SharedLook {
    bool isSpecialSkinUsed = false;
    float valueScaler = 1;
};

SharedLook& Shared() {
    static engine::Static<SharedLook> shared;
    return *shared;
}

}  // namespace

bool Money::IsSpecialSkinUsed() { return Shared().isSpecialSkinUsed; }
void Money::SetSpecialSkinUsed(bool value) { Shared().isSpecialSkinUsed = value; }
float Money::ValueScaler() { return Shared().valueScaler; }
void Money::SetValueScaler(float value) { Shared().valueScaler = value; }

void Money::OnEnable() {
    // The flag prevents a second subscription when both initialising and enabling come through
    // here.
    if (session && !listening) {
        session->Events().Listener.Add(this, &Money::Events_Listener);
        listening = true;
    }
}

void Money::OnDisable() {
    if (session && listening) session->Events().Listener.Remove(this, &Money::Events_Listener);
    listening = false;
}

void Money::Init(MoneySourceTarget value) {
    source = value;
    ShowSkin();
    // Leaves the old session's bus while `session` still points to it; after the assignment the
    // handler could no longer be removed there.
    OnDisable();
    session = IMoneySession::Current();
    if (IsRunning()) OnEnable();
}

// A raw value of 10 with a factor of 2 gives 20; a bill of the instant offer stays at 10.
float Money::Value() const {
    // A worth that is no number would spoil the wallet for good.
    const float worth = IsBoosted() ? v * ValueScaler() : v;
    return std::isfinite(worth) ? worth : 0.0f;
}

void Money::Drop(float collectTimeout, float force) {
    if (rb) {
        rb->SetKinematic(false);
        rb->SetUseGravity(true);
        if (force < 0) force = kDefaultDropForce;
        const engine::Vec2 u = engine::Random::InsideUnitCircle();
        rb->AddImpulse({u.x * force, force, u.y * force});
    }
    // Whole milliseconds of game time, as the drop has always been timed.
    const double milliseconds = std::trunc(static_cast<double>(collectTimeout) * 1000.0);
    // A timeout of 0.1234 s becomes 123 ms and so 0.123 s; a negative one becomes 0.
    MakeCollectableAfter(static_cast<float>(std::clamp(milliseconds, 0.0, 1e9) / 1000.0));
}

engine::Task<> Money::MakeCollectableAfter(float seconds) {
    co_await engine::Seconds(seconds);
    isCanCollect = true;
}

void Money::Events_Listener(const IEvent& record) {
    const auto* booster = record.As<BoosterUsedEvent>();
    if (!booster || booster->limitedOfferType != TimeLimitedOfferType::IncomeBoost || !IsBoosted()) return;
    // Each boosted bill that hears the event writes the same shared values, so the repetition
    // changes nothing.
    Shared().isSpecialSkinUsed = booster->wasUsed;
    Shared().valueScaler = booster->wasUsed ? booster->offerInfo.scaler : 1;
    ShowSkin();
}

void Money::ShowSkin() {
    // The previous look is cleared first, or the skins would pile up under the bill at every
    // booster change.
    TransformEx::Clear(GetObject());
    const engine::Template& look = ShowsPremiumSkin() ? premiumSkin : defaultSkin;
    skin = look ? &look.Instantiate({.parent = &GetObject()}) : nullptr;
}
