/*
 * Animates the star total and the level's target, driven by two session events. Earned stars start
 * a flight, and the landing of one of them calls UpdateBar; a hotel upgrade calls UpdateBar
 * directly. Initialize has to run first, since it stores the session, adds the listener and
 * measures where the stars fly to. Each update reads the star total and the target afresh, and
 * uses the last shown count and target to decide where the animation begins and whether the old
 * target is filled up first.
 */
#include "ui/hud/StarsBar.h"

#include <cmath>

#include "characters/camera/CameraController.h"
#include "core/audio/SoundService.h"
#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "engine/base/Random.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "ui/hud/StarsAddEvent.h"

namespace {

/// The burst angle is drawn in whole degrees but taken as radians, and the radius is scaled by a radian's degrees:
/// the stars scatter widely and unevenly, as the designers tuned them.
constexpr float kRadiusScale = 57.29578f;

// A target of zero or less counts as full, which also avoids dividing by zero. The result is not
// clamped here: 30 of 20 gives 1.5.
float Ratio(int current, int target) {
    return target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1.0f;
}

// Both lambdas hold the image by reference, so it has to live as long as the tween does.
engine::Tween FillTo(engine::Image& fill, float to, float duration) {
    return engine::Tweens::To<float>(
        fill, [&fill] { return fill.FillAmount(); }, [&fill](float value) { fill.SetFillAmount(value); }, to, duration);
}

}  // namespace

void StarsBar::OnDisable() {
    if (session) session->Events().Listener.Remove(this, &StarsBar::Events_Listener);
}

void StarsBar::Initialize(GameSession& gameSession) {
    session = gameSession;
    gameSession.Events().Listener.Add(this, &StarsBar::Events_Listener);
    if (moneyFlightRoot) {
        const engine::Canvas* canvas = moneyFlightRoot->RootCanvas();
        const engine::Vec2 size = canvas ? canvas->Size() : engine::Vec2{1};
        // Kept as a fraction of the canvas, the form FromViewport takes: a centre at 480 on a
        // canvas 1920 wide becomes 0.25, which later turns into 480 - 960 = -480 from the middle.
        targetPosition = moneyFlightRoot->CanvasBox().Center() / size;
    }
    UpdateBar(true, -1);
}

void StarsBar::Events_Listener(const IEvent& record) {
    if (const auto* stars = record.As<StarsAddEvent>()) {
        CreateStarsFlight(stars->amount, stars->position, stars->newHotelLevel);
    } else if (record.As<UpgradeHotelEvent>()) {
        // the level shown changes only now, after the level-up popup
        UpdateBar(false, -1);
    }
}

// Moves the origin from the corner to the middle: 0.5 gives 0 and 0 gives minus half the size.
// Without a canvas the result is the zero point.
engine::Vec2 StarsBar::FromViewport(engine::Vec2 viewport) const {
    const engine::Canvas* canvas = moneyFlightRoot ? moneyFlightRoot->RootCanvas() : nullptr;
    const engine::Vec2 size = canvas ? canvas->Size() : engine::Vec2{0};
    return viewport * size - size * 0.5f;
}

// Tries the camera controller first, then the session's hotel camera. With neither, the stars
// start from the middle of the canvas.
engine::Vec2 StarsBar::SpawnPoint(engine::Vec3 world) const {
    engine::Ref<engine::Camera> camera;
    if (const auto controller = CameraController::Instance()) camera = controller->Camera();
    if (!camera && session && session->HotelCamera()) camera = *session->HotelCamera();
    if (!camera) return FromViewport({0.5f, 0.5f});
    const engine::Vec3 viewport = camera->WorldToViewport(world);
    return FromViewport({viewport.x, viewport.y});
}

void StarsBar::CreateStarsFlight(int amount, engine::Vec3 spawnPoint, int level) {
    if (const auto sounds = ServiceLocator<SoundService>::Get()) sounds->Play(SoundType::flight_stars_bar);
    if (!star) return;
    const engine::Vec2 from = SpawnPoint(spawnPoint);
    const engine::Vec3 to{FromViewport(targetPosition), 0};
    engine::Sequence flight = engine::Tweens::NewSequence();
    for (int i = 0; i < amount; ++i) {
        engine::Object& made = star.Instantiate({.parent = GetObject().Parent()});
        // This random size is only where the scaling starts; the tweens below lead every star to
        // the same burst and arrival scales.
        made.SetLocalScale(made.LocalScale() * engine::Random::Range(0.9f, 1.1f));
        const float angle = static_cast<float>(engine::Random::Range(0, 360));
        const float radius = engine::Random::Range(flightRadius.x, flightRadius.y) * kRadiusScale;
        made.SetLocalPosition({from, 0});
        const engine::Vec3 burst{from + engine::Vec2{std::cos(angle), std::sin(angle)} * radius, 0};
        // The spread makes the stars land apart: a burstTime of 0.3 gives flights of 0.2 to 0.4
        // seconds after the burst. burstTime has to stay above the spread, or a flight time could
        // reach zero or less.
        const float flightTime = burstTime + engine::Random::Range(-kFlightSpread, kFlightSpread);
        flight.Insert(0, engine::Tweens::MoveLocal(made, burst, burstTime).SetEase(burstCurve))
            .Insert(0, engine::Tweens::Scale(made, kBurstScale, burstTime))
            .Insert(burstTime, engine::Tweens::Scale(made, kArrivalScale, flightTime).SetEase(engine::Ease::Linear))
            .Insert(burstTime, engine::Tweens::MoveLocal(made, to, flightTime)
                                   .SetEase(flightCurve)
                                   .OnComplete([this, &made, first = i == 0, level] {
                                       // Exactly one star updates the bar, so a flight of many
                                       // does not restart the count at each landing. It is the
                                       // star made first; as flight times are random, others may
                                       // land before it.
                                       if (first) UpdateBar(false, level);
                                       made.Destroy();
                                   }));
    }
    flight.SetRealTime().BindTo(*this);
}

void StarsBar::UpdateBar(bool isImmediate, int level) {
    if (!session) return;
    const GameData& data = session->Data();
    // The level in the data counts from 0 and is shown from 1. It does not follow the `level`
    // argument, so the bar can show the next target beside the old level number.
    if (currentLevelText) currentLevelText->SetValue(std::to_string(data.HotelLevel() + 1));
    // What an earlier update was still showing is shown whole first.
    countTween.Complete();
    // Reading the old target and count has to wait until the earlier tween is completed, because
    // that tween's callbacks write both fields.
    const int target = session->GetTargetStarsCount(level, level == -1);
    const int current = data.currentHotel ? data.currentHotel->StartsCount : 0;
    if (target <= 0) return ShowCompleted(isImmediate);

    // A new target is reached through a full bar of the old one; before any target was shown there is none.
    const bool newTarget = target != currentTargetStars && currentTargetStars > 0;
    // With an old target of 20, a new one of 50 and 25 stars, the bar first fills to 20 of 20 and
    // then shows 25 of 50, a fill of 0.5.
    const int firstTarget = newTarget ? currentTargetStars : target;
    const int firstCurrent = newTarget ? currentTargetStars : current;
    if (defaultRoot) defaultRoot->SetActive(true);
    if (completedRoot) completedRoot->SetActive(false);
    if (targetText) targetText->SetValue(std::to_string(firstTarget));
    currentTargetStars = firstTarget;

    if (isImmediate) {
        // Both branches give the hotel's current total, as the immediate form skips the stop at
        // the old target.
        const int shown = newTarget ? current : firstCurrent;
        currentTargetStars = target;
        if (targetText) targetText->SetValue(std::to_string(target));
        SetCurrentText(shown);
        if (barFill) barFill->SetFillAmount(Ratio(shown, target));
        if (secondaryBarFill) secondaryBarFill->SetFillAmount(Ratio(shown, target));
        return;
    }

    const float countFrom = static_cast<float>(currentStarsCount);
    const auto count = [this](float value) { SetCurrentText(static_cast<int>(std::lround(value))); };
    engine::Sequence bar = engine::Tweens::NewSequence();
    // The secondary fill starts level with the main one and runs ahead to the new value; the main
    // fill follows. With both present, the main fill starts at 0.3 + 0.1 = 0.4 seconds and ends at
    // 1.1.
    bar.AppendCallback([this] {
        if (secondaryBarFill && barFill) secondaryBarFill->SetFillAmount(barFill->FillAmount());
    });
    if (secondaryBarFill) bar.Append(FillTo(*secondaryBarFill, Ratio(firstCurrent, firstTarget), kSecondaryFillTime));
    bar.AppendInterval(kFillPause);
    if (barFill) bar.Append(FillTo(*barFill, Ratio(firstCurrent, firstTarget), kMainFillTime));
    bar.Join(engine::Tweens::Between<float>(*this, countFrom, static_cast<float>(firstCurrent), kMainFillTime, count));
    if (newTarget) {
        // The switch to the new target waits until the old one has been shown full. The secondary
        // fill jumps to the new ratio, and the main fill then moves there from the full bar.
        bar.AppendCallback([this, target, current] {
            if (targetText) targetText->SetValue(std::to_string(target));
            currentTargetStars = target;
            if (secondaryBarFill) secondaryBarFill->SetFillAmount(Ratio(current, target));
        });
        if (barFill) bar.Append(FillTo(*barFill, Ratio(current, target), kNextTargetFillTime));
        bar.Join(
            engine::Tweens::Between<float>(*this, countFrom, static_cast<float>(current), kNextTargetFillTime, count));
    }
    bar.SetRealTime().BindTo(*this);
    countTween = bar;
}

void StarsBar::ShowCompleted(bool isImmediate) {
    countTween.Kill();
    if (barFill) {
        // The completion fill below is not stored in countTween, so it is stopped through its
        // image; otherwise two tweens could set the same fill.
        engine::Tweens::Kill(*barFill);
        if (isImmediate) {
            barFill->SetFillAmount(1);
        } else {
            FillTo(*barFill, 1, kCompletedFillTime).SetRealTime().SetTarget(*barFill);
        }
    }
    if (defaultRoot) defaultRoot->SetActive(false);
    if (completedRoot) completedRoot->SetActive(true);
}

// The count is stored even without a label, since the next update starts counting from it.
void StarsBar::SetCurrentText(int value) {
    currentStarsCount = value;
    if (currentText) currentText->SetValue(std::to_string(value));
}
