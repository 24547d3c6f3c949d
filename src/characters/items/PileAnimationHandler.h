#pragma once

#include "engine/Engine.h"

/// Makes a carried stack sway: a point trails the carrier like a damped spring, and each item leans towards it the
/// more the higher it sits, tilted along the bend and bobbing while the carrier walks.
class PileAnimationHandler : public engine::Behaviour {
public:
    static constexpr float MaxSlope = 4;
    static constexpr float Inertia = 0.9f;
    static constexpr float RigidFactor = 0.025f;
    static constexpr float FloatingPointHeight = 20;

    /// Where one item of the stack goes and how it leans.
    struct Slope {
        /// World x and z; y is left to the caller, who stacks the items.
        engine::Vec3 position{0};
        engine::Quat localRotation = engine::kNoRotation;
        /// Added to the item's height.
        float verticalOffset = 0;
    };

    void OnFixedStep() override;

    /// For an item at world height `worldY` in a stack `pileHeight` high.
    Slope CalculateItemSlope(float worldY, float pileHeight) const;
    float GetHorizontalAmplitude(float pileHeight) const;
    /// The bent line at `height` above `selfPosition`, as (x, height, z).
    engine::Vec3 GetSlopedPoint(float height, engine::Vec3 selfPosition, float horizontalAmplitude) const;
    /// What moves `point` back within `maxDistance` of `fromCoords`; zero when it is within.
    static engine::Vec3 ClampPointToCoordsDistance(engine::Vec3 point, engine::Vec3 fromCoords, float maxDistance);

    void StartAnimation() {}
    void StopAnimation() {}

    engine::Vec3 FloatingPoint() const { return floatingPointPosition; }

private:
    float VerticalAmplitude = 1;
    /// Bend gain of an empty stack...
    float HorizontalAmplitudeMax = 30;
    /// ...down to that of a stack 10 units high or more.
    float HorizontalAmplitudeMin = 2;

    bool inited = false;
    engine::Vec3 prevPosition{0};
    engine::Vec3 floatingPointPosition{0};
    engine::Vec3 floatingPointPositionSmoothed{0};
    /// Per step.
    engine::Vec3 speed{0};
    float passedPath = 0;
    float lastUpdateSpeed = 0;

    DESIGNER_FIELDS(VerticalAmplitude, HorizontalAmplitudeMax, HorizontalAmplitudeMin)
};

/// Marks the object a stack is set up on; it does nothing by itself.
class PileSetupHelper : public engine::Behaviour {};
