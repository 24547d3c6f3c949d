#pragma once

#include "characters/money/IMoneySession.h"
#include "characters/money/MoneySourceTarget.h"
#include "core/money/Price.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DroppedBody.h"
#include "engine/scene/Behaviour.h"
#include "hotel/money/IBill.h"

class IEvent;

/// One bill, on a pile or loose on the floor. Its worth is its raw value times the income booster's factor, except
/// for money of the instant offer, which is paid as it stands.
class Money : public engine::Behaviour, public IBill {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Puts the look of the moment under the bill and joins the current session's bus.
    void Init(MoneySourceTarget source) override;

    void SetValue(float value) override { v = value; }
    /// Read anew at every use: the booster may change it while the bill lies about. 0 when it is not finite.
    float Value() const;
    Price ToPrice() const { return {currency, Value()}; }

    /// Throws the bill up and out; a collector may take it `collectTimeout` seconds later. A negative force means
    /// the usual one.
    void Drop(float collectTimeout, float force) override;

    bool IsCanCollect() const { return isCanCollect; }
    void SetIsCanCollect(bool value) { isCanCollect = value; }
    MoneySourceTarget Source() const { return source; }
    void SetSource(MoneySourceTarget value) { source = value; }
    engine::Ref<engine::Collider> Col() const { return col; }

    /// Shared by all bills: the premium look and the income factor.
    static bool IsSpecialSkinUsed();
    static void SetSpecialSkinUsed(bool value);
    static float ValueScaler();
    /// The income booster sets it while it runs; bills of the money box keep their face value.
    static void SetValueScaler(float value);
    /// The bill wears the premium look rather than its plain one.
    bool ShowsPremiumSkin() const { return IsSpecialSkinUsed() && IsBoosted(); }

private:
    static constexpr float kDefaultDropForce = 5;

    void Events_Listener(const IEvent& record);
    void ShowSkin();
    engine::Task<> MakeCollectableAfter(float seconds);
    bool IsBoosted() const { return source != MoneySourceTarget::Instant_Offer; }

    Currency currency = Currency::Dollar;
    engine::Ref<engine::DroppedBody> rb;
    engine::Ref<engine::Collider> col;
    engine::Template defaultSkin;
    engine::Template premiumSkin;

    float v = 0;
    engine::Ref<IMoneySession> session;
    engine::Ref<engine::Object> skin;
    bool isCanCollect = false;
    bool listening = false;
    MoneySourceTarget source = MoneySourceTarget::None;

    DESIGNER_FIELDS(currency, rb, col, defaultSkin, premiumSkin)
};
