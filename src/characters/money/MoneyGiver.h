#pragma once

#include "core/session/IGameSession.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Curve.h"

/// The player's pay-out effect: while it has a target, bills arc from the player into it, one every `moneySpawnRate`
/// seconds. Only the look; the money itself is paid elsewhere.
class MoneyGiver : public engine::Behaviour {
public:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    void Initialize(engine::Ref<IGameSession> value) { session = value; }
    void CreateMoneyVfx(engine::Ref<engine::Object> value) { target = value; }
    void StopVfx() { target = nullptr; }

private:
    void SpawnMoney();

    engine::Ref<engine::Object> moneySpawnPosition;
    float heightAddition = 1;
    float flightDuration = 0.5f;
    float flightDurationDelta = 0.1f;
    float moneySpawnRate = 0.1f;
    /// Degrees, from x to y.
    engine::Vec2 rotationDelta{0};
    engine::Vec2 rotationAngleX{0};
    engine::Curve heightCurve1;
    engine::Curve heightCurve2;
    engine::Curve xzCurve;
    engine::Curve scaleCurve;

    engine::Ref<engine::Object> target;
    engine::Template moneyTemplate;
    float currentSpawnTimer = 0;
    engine::Ref<IGameSession> session;

    DESIGNER_FIELDS(moneySpawnPosition, heightAddition, flightDuration, flightDurationDelta, moneySpawnRate,
                    rotationDelta, rotationAngleX, heightCurve1, heightCurve2, xzCurve, scaleCurve)
};
