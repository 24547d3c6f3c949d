#pragma once

#include "core/ui/LocalizedText.h"
#include "engine/Engine.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class GameSession;
class IEvent;

/// The HUD's hotel-level bar: the level, the stars collected towards the level's target, and the stars that fly in
/// from where they were earned. Past the last level it shows its completed look.
class StarsBar : public engine::Behaviour {
public:
    static constexpr float kSecondaryFillTime = 0.3f;
    static constexpr float kFillPause = 0.1f;
    static constexpr float kMainFillTime = 0.7f;
    static constexpr float kNextTargetFillTime = 0.3f;
    static constexpr float kCompletedFillTime = 0.15f;
    static constexpr float kBurstScale = 2.5f;
    static constexpr float kArrivalScale = 0.5f;
    /// How much each star's flight differs, at most, in seconds.
    static constexpr float kFlightSpread = 0.1f;

    void OnDisable() override;

    void Initialize(GameSession& gameSession);
    /// Shows the target of `level`, or of the current level for -1, and the hotel's star total.
    void UpdateBar(bool isImmediate, int level);
    /// Flies `amount` stars from a point of the world to the bar; the first to arrive updates it to `level`.
    void CreateStarsFlight(int amount, engine::Vec3 spawnPoint, int level);

    int CurrentStarsCount() const { return currentStarsCount; }
    int CurrentTargetStars() const { return currentTargetStars; }

private:
    void Events_Listener(const IEvent& record);
    /// In the units of the canvas above the bar, from its centre.
    engine::Vec2 FromViewport(engine::Vec2 viewport) const;
    engine::Vec2 SpawnPoint(engine::Vec3 world) const;
    void ShowCompleted(bool isImmediate);
    void SetCurrentText(int value);

    engine::Ref<LocalizedText> currentText;
    engine::Ref<LocalizedText> targetText;
    engine::Ref<LocalizedText> currentLevelText;
    engine::Ref<engine::Image> barFill;
    engine::Ref<engine::Image> secondaryBarFill;
    engine::Ref<engine::Object> defaultRoot;
    engine::Ref<engine::Object> completedRoot;
    engine::Template star;
    float burstTime = 0.3f;
    engine::Curve burstCurve;
    engine::Curve flightCurve;
    /// The least and the most a star bursts out from where it was earned, in canvas units before the scale below.
    engine::Vec2 flightRadius{1, 3};
    engine::Ref<engine::UiRect> moneyFlightRoot;

    engine::Ref<GameSession> session;
    engine::Vec2 targetPosition{0};
    int currentStarsCount = 0;
    int currentTargetStars = 0;
    /// Counts the shown number; completed at once when a new update starts.
    engine::Tween countTween;

    DESIGNER_FIELDS(currentText, targetText, currentLevelText, barFill, secondaryBarFill, defaultRoot, completedRoot,
                    star, burstTime, burstCurve, flightCurve, flightRadius, moneyFlightRoot)
};
