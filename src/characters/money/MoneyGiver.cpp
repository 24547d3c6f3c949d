/*
 * Sends a stream of bills flying from the giver to its target, purely as a show: no money is
 * credited here. The frame update counts time while there is a target and spawns one bill per
 * interval. Each bill flies inside its own holder object, turned towards the target, so the path
 * is described in the holder's local axes. Destroying the holder at the end of the flight removes
 * the bill with it.
 */
#include "characters/money/MoneyGiver.h"

#include "core/money/Currency.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/tween/Tweens.h"

namespace {

// The climb takes this part of the flight, the drop onto the target the rest.
constexpr float kClimbShare = 0.2f;
constexpr float kScaleAtEnd = 1.2f;

}  // namespace

void MoneyGiver::OnCreate() {
    const std::string address(engine::EnumName(Currency::Dollar));
    // Without such a template the field stays empty and spawning does nothing.
    if (engine::Template::Exists(address)) moneyTemplate = engine::Template(address);
}

// Templates stay loaded for the whole run, so letting go of it is all there is to release.
void MoneyGiver::OnDisable() { moneyTemplate = {}; }

void MoneyGiver::OnFrame() {
    if (!target) return;
    currentSpawnTimer += engine::Time::Delta();
    if (currentSpawnTimer < moneySpawnRate) return;
    // The overshoot is dropped: at a rate of 0.1 s and frames of 0.04 s a bill comes every 0.12 s.
    currentSpawnTimer = 0;
    SpawnMoney();
}

void MoneyGiver::SpawnMoney() {
    engine::Object* hotel = session ? session->HotelObject() : nullptr;
    if (!moneyTemplate || !hotel) return;
    const engine::Vec3 angles{engine::Random::Range(rotationDelta.x, rotationDelta.y),
                              engine::Random::Range(rotationDelta.x, rotationDelta.y),
                              engine::Random::Range(rotationDelta.x, rotationDelta.y)};
    const float duration = flightDuration + engine::Random::Range(-flightDurationDelta, flightDurationDelta);

    engine::Object& holder = engine::Object::Create("MoneyHolder", hotel);
    holder.SetPosition(moneySpawnPosition ? moneySpawnPosition->Position() : Position());
    engine::Vec3 facing = target->Position() - Position();
    facing.y = 0;
    holder.SetForward(facing);
    const float roll = engine::Random::Range(rotationAngleX.x, rotationAngleX.y);
    // The roll is applied on the right, so it turns about the holder's own forward axis and tilts
    // the arc sideways.
    holder.SetLocalRotation(holder.LocalRotation() * engine::Quat(glm::radians(engine::Vec3{0, 0, roll})));

    engine::Object& bill = moneyTemplate.Instantiate({.parent = hotel});
    bill.SetParent(&holder);
    bill.SetLocalPosition(engine::Vec3{0});
    // Must follow the holder's placing and turning, as the result depends on both. The end point
    // is fixed here; a target that moves later is not followed.
    const engine::Vec3 end = holder.ToLocal(target->Position());

    using engine::Axis;
    namespace Tweens = engine::Tweens;
    Tweens::MoveLocal(bill, Axis::Y, heightAddition, duration * kClimbShare).SetEase(heightCurve1).BindTo(holder);
    // In a flight of 1 s the climb takes 0.2 s and this drop, delayed by as much, the other 0.8 s.
    Tweens::MoveLocal(bill, Axis::Y, end.y, duration * (1 - kClimbShare))
        .SetDelay(duration * kClimbShare)
        .SetEase(heightCurve2)
        .BindTo(holder);
    Tweens::MoveLocal(bill, Axis::X, end.x, duration).SetEase(xzCurve).BindTo(holder);
    Tweens::MoveLocal(bill, Axis::Z, end.z, duration)
        .SetEase(xzCurve)
        .BindTo(holder)
        .OnComplete(engine::Guarded(&holder, [&holder] { holder.Destroy(); }));
    bill.SetLocalScale(0);
    Tweens::Scale(bill, kScaleAtEnd, duration).SetEase(scaleCurve).BindTo(holder);
    Tweens::RotateLocal(bill, angles, duration).BindTo(holder);
}
