/*
 * Takes bills from the trigger or from direct calls, moves them to the target and credits them on
 * arrival. Bills are grouped by place label, and those not yet collectable wait in a separate list
 * until their flag turns. Each frame first removes the bills that landed in the frame before, then
 * promotes waiting ones, then launches or pulls the listed ones, and homes the flying ones last.
 * In the animated mode a bill passes from the attraction list through a fly-out tween into the
 * following list; in the plain mode it is drawn straight in from the attraction list.
 */
#include "characters/money/MoneyCollector.h"

#include <algorithm>
#include <cmath>

#include "characters/money/IPlayerMark.h"
#include "characters/money/Money.h"
#include "core/audio/SoundService.h"
#include "core/effects/VibrationService.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/money/Wallet.h"
#include "core/services/ServiceLocator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace {

// The fly-out: spins, how far out and how high the bills go, and how much their times vary.
constexpr float kSpinMin = 120;
constexpr float kSpinMax = 250;
constexpr float kRadiusMin = 1.5f;
constexpr float kRadiusMax = 1.75f;
constexpr float kHeightMin = 2.8f;
constexpr float kHeightMax = 3;
constexpr float kFlyAwaySpread = 0.05f;
constexpr float kHomingSpread = 0.2f;
// A homing bill shrinks by a quarter at most.
constexpr float kShrink = 0.25f;

// Compares addresses, so a listed bill that has since been destroyed does not match.
bool Listed(const std::vector<engine::Ref<Money>>& bills, const Money& bill) {
    return std::ranges::any_of(bills, [&](const engine::Ref<Money>& listed) { return listed.Get() == &bill; });
}

template <class Array>
SoundType PickSound(const Array& sounds) {
    return sounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sounds.size()) - 1))];
}

void PlayAt(SoundType sound, engine::Vec3 position) {
    if (auto sounds = ServiceLocator<SoundService>::Get()) sounds->PlayAtPosition(sound, position);
}

void Vibrate(HapticType haptic) {
    if (auto vibration = ServiceLocator<VibrationService>::Get()) vibration->PlayVibration(haptic);
}

}  // namespace

// Must run before money comes in: the session taken here receives the credits, and without one
// they are skipped.
void MoneyCollector::Initialize(bool isCanCollect) {
    SetIsCanCollect(isCanCollect);
    session = IMoneySession::Current();
    isPlayer = false;
    // Climbs from this object through its parents to the first player mark, so the collector may
    // sit on a child of the character.
    for (engine::Object* object = &GetObject(); object && !isPlayer; object = object->Parent()) {
        isPlayer = std::ranges::any_of(object->Behaviours(), [](const auto& behaviour) {
            return dynamic_cast<const IPlayerMark*>(behaviour.get()) != nullptr;
        });
    }
}

void MoneyCollector::SetIsCanCollect(bool value) {
    // This stops new pick-ups; bills already listed or in flight carry on.
    iscancollect = value;
    if (trigger) trigger->SetEnabled(value);
}

engine::Bounds MoneyCollector::ColliderBounds() const {
    return trigger ? trigger->Bounds() : engine::Bounds::Around(Position(), engine::Vec3{0});
}

// Bills are appended unchecked, unlike in the trigger handler, so the caller must pass each bill
// once.
void MoneyCollector::AddAttract(const std::vector<engine::Ref<Money>>& bills, const std::string& place) {
    Bills& list = attractionBySource[place];
    list.insert(list.end(), bills.begin(), bills.end());
}

void MoneyCollector::AddAttract(engine::Ref<Money> bill, const std::string& place) {
    attractionBySource[place].push_back(bill);
}

void MoneyCollector::AddMoneyImmediately(const Price& price, const std::string& place) {
    if (!session) return;
    const Price credit{price.currency, std::isfinite(price.value) ? price.value : 0.0f};
    // The event carries the balance before the credit, so it has to be read and sent first: with
    // 100 in the wallet and 5 coming in, it reports 5 and 100.
    const float before = session->SessionWallet().GetValue(Currency::Dollar);
    session->Events().Emit(CurrencyChangeEvent(place, credit.value, before, Currency::Dollar, 0));
    session->CollectMoney(credit);
}

void MoneyCollector::Credit(Money& bill, const std::string& place) {
    if (!session) return;
    const float before = session->SessionWallet().GetValue(Currency::Dollar);
    session->Events().Emit(CurrencyChangeEvent(place, bill.Value(), before, Currency::Dollar, 0));
    session->CollectMoney(bill.ToPrice());
}

engine::Object& MoneyCollector::TargetTransform() const { return target ? *target : GetObject(); }

void MoneyCollector::OnTriggerEnter(engine::Collider& other) {
    if (!iscancollect) return;
    engine::Ref<Money> bill = other.GetObject().Get<Money>();
    if (!bill) return;
    const std::string place = PlaceLabel(bill->Source());
    Bills& list = bill->IsCanCollect() ? attractionBySource[place] : temporaryItems[place];
    // A bill may enter the trigger again while it is still listed; a second entry would be
    // credited a second time.
    if (!Listed(list, *bill)) list.push_back(bill);
}

void MoneyCollector::OnTriggerExit(engine::Collider& other) {
    engine::Ref<Money> bill = other.GetObject().Get<Money>();
    if (!bill) return;
    // Leaving the trigger affects just the waiting bills. One already being attracted keeps
    // coming.
    if (Bills* waiting = temporaryItems.Find(PlaceLabel(bill->Source()))) {
        std::erase_if(*waiting, [&](const engine::Ref<Money>& listed) { return listed.Get() == bill.Get(); });
    }
}

void MoneyCollector::OnFrame() {
    const float dt = engine::Time::Delta();
    for (auto it = itemsToDelete.rbegin(); it != itemsToDelete.rend(); ++it) {
        // The entry goes before homing runs again in this frame; a landed bill left in the list
        // would be credited twice.
        std::erase_if(followingItems, [&](const auto& entry) { return entry.first == *it; });
        if (Money* bill = it->Get()) bill->GetObject().Destroy();
    }
    itemsToDelete.clear();
    // Comes before the launch, so a bill that became collectable is picked up in this same frame.
    PromoteCollectable();
    if (useSpecialAnimation) {
        LaunchAll();
    } else {
        PullPlain(dt);
    }
    Home(dt);
}

void MoneyCollector::PromoteCollectable() {
    for (auto& [place, waiting] : temporaryItems) {
        // Walks backwards, so erasing an entry does not shift those still to be visited.
        for (auto index = waiting.size(); index-- > 0;) {
            const engine::Ref<Money> bill = waiting[index];
            // A destroyed bill never leaves the trigger, so it is dropped here.
            if (bill && !bill->IsCanCollect()) continue;
            if (bill) attractionBySource[place].push_back(bill);
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

void MoneyCollector::LaunchAll() {
    if (attractionBySource.empty()) return;
    // The animation reads the lists, so clearing must come after it. Each sequence keeps its own
    // copy of the bill reference and the place.
    SetAnimationForAttractions();
    attractionBySource.clear();
}

void MoneyCollector::PullPlain(float dt) {
    const engine::Vec3 goal = TargetTransform().Position();
    for (auto& [place, bills] : attractionBySource) {
        for (auto index = bills.size(); index-- > 0;) {
            Money* bill = bills[index].Get();
            if (bill && !bill->IsCanCollect()) continue;
            if (bill) {
                engine::Object& object = bill->GetObject();
                const engine::Vec3 from = object.Position();
                // Covers a share of the remaining gap: a frame of 0.02 s moves the bill 20% of the
                // way. The cap at 1 keeps a frame longer than 0.1 s from overshooting the goal.
                object.SetPosition(from + (goal - from) * std::min(dt * kPlainPull, 1.0f));
                if (glm::distance(object.Position(), goal) >= kArrivalDistance) continue;
            }
            bills.erase(bills.begin() + static_cast<std::ptrdiff_t>(index));
            // A destroyed bill has just been dropped from the list and brings no credit.
            if (!bill) continue;
            Credit(*bill, place);
            bill->GetObject().Destroy();
        }
    }
}

void MoneyCollector::Home(float dt) {
    engine::Object& goal = TargetTransform();
    const float scale = 1 - kShrink * std::min(dt * kShrink, 1.0f);
    const float turn = std::min(dt * kTurnRate, 1.0f);
    for (auto index = followingItems.size(); index-- > 0;) {
        auto& [ref, info] = followingItems[index];
        Money* bill = ref.Get();
        if (!bill) {
            followingItems.erase(followingItems.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        info.timer -= dt;
        const float duration = flyToTargetDuration;
        // The pull grows from 0 to 1 over the common duration, while each timer starts at its own
        // varied length. With a duration of 0.5 s, a timer at 0.7 gives 0 and the bill hangs for
        // 0.2 s, while one at 0.3 gives 0.4 at once. The clamp holds 1 when the timer runs below
        // zero.
        const float f = duration > 0 ? std::clamp((duration - info.timer) / duration, 0.0f, 1.0f) : 0.0f;
        engine::Object& object = bill->GetObject();
        const engine::Vec3 from = object.Position();
        // At half strength a frame of 0.02 s closes 0.02 * 15 * 0.5 = 15% of the gap.
        object.SetPosition(from + (goal.Position() - from) * std::min(dt * kHomingPull * f, 1.0f));
        object.SetLocalScale(scale);
        const engine::Quat blended = object.Rotation() * (1 - turn) + goal.Rotation() * turn;
        // A weighted sum of two unit quaternions is generally shorter than 1 and must be
        // normalised to be a rotation.
        object.SetRotation(glm::normalize(blended));
        // Being close enough or running out of time is sufficient, so a bill chasing a running
        // player is still paid.
        if (glm::distance(object.Position(), goal.Position()) >= kArrivalDistance && info.timer > -kHomingGrace) {
            continue;
        }
        // Just marked here; the entry and the object are removed at the start of the next frame.
        itemsToDelete.push_back(ref);
        Vibrate(HapticType::LightImpact);
        PlayAt(PickSound(moneySoundsDown), Position());
        Credit(*bill, info.placement);
    }
}

void MoneyCollector::SetAnimationForAttractions() {
    for (auto& [place, bills] : attractionBySource) {
        for (const engine::Ref<Money>& ref : bills) {
            Money* bill = ref.Get();
            if (!bill) continue;
            const engine::Vec3 spin{engine::Random::Range(kSpinMin, kSpinMax),
                                    engine::Random::Range(kSpinMin, kSpinMax),
                                    engine::Random::Range(kSpinMin, kSpinMax)};
            const engine::Vec3 u = engine::Random::InsideUnitSphere();
            // Runs from 1 to 2 as `u.y` goes from -1 to 1, so the peaks lie between 2.8 and 6.
            const float k = 1 + (u.y + 1) / 2;
            const float radius = engine::Random::Range(kRadiusMin, kRadiusMax);
            const float height = engine::Random::Range(kHeightMin, kHeightMax);
            const float flyAway = flyAwayDuration + engine::Random::Range(-kFlyAwaySpread, kFlyAwaySpread);
            // With the default 0.5 s the homing times lie between 0.3 and 0.7 s, so bills launched
            // together arrive spread out.
            const float homing = flyToTargetDuration + engine::Random::Range(-kHomingSpread, kHomingSpread);
            // With its collider on, the flying bill could enter the trigger again and be listed
            // anew, as the attraction list is emptied after the launch.
            if (auto collider = bill->Col()) collider->SetEnabled(false);

            engine::Object& object = bill->GetObject();
            const engine::Vec3 at = object.Position();
            // The height counts from world zero, since `at.y` is not added; sideways the point
            // stays within 1.75 of the bill.
            const engine::Vec3 point{at.x + u.x * radius, height * k, at.z + u.z * radius};
            engine::Sequence sequence = engine::Tweens::NewSequence();
            sequence.Append(engine::Tweens::Move(object, point, flyAway).SetEase(flyAwayCurve));
            sequence.AppendCallback(engine::Guarded(this, [this, ref, place, homing] {
                // Homing starts once the fly-out is over. The bill may have been destroyed by
                // then, hence the check.
                if (ref) followingItems.emplace_back(ref, MoneyInfoStorage{place, homing});
            }));
            // Inserted at time 0, the spin runs along with the move; appended, it would start
            // after it.
            sequence.Insert(0, engine::Tweens::RotateBy(object, spin, flyAway).SetEase(rotationCurve));
            sequence.BindTo(object);

            Vibrate(HapticType::Selection);
            PlayAt(PickSound(moneySoundsUp), at);
        }
    }
}
