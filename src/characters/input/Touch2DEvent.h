#pragma once

#include "engine/Engine.h"

/// One step of a finger on a touch layer, handed by value to every subscriber.
class Touch2DEvent {
public:
    NESTED_ENUM(TypeOfEvent, Unknown, TouchDown, TouchUp, TouchMove, TouchMoveBegin, TouchMoveEnd, Tap);

    Touch2DEvent() = default;
    Touch2DEvent(TypeOfEvent type, engine::Vec3 touchPoint, engine::Vec3 touchDelta, float touchDuration)
        : _type(type), _touchPoint(touchPoint), _touchDelta(touchDelta), _touchDuration(touchDuration) {}

    TypeOfEvent type() const { return _type; }
    /// Screen pixels from the bottom left, y up.
    engine::Vec3 TouchPoint() const { return _touchPoint; }
    /// For drags: from the last reported drag point; zero for the other kinds.
    engine::Vec3 TouchDelta() const { return _touchDelta; }
    /// For a tap: real seconds between press and release, so that a paused game still measures it.
    float TouchDuration() const { return _touchDuration; }

    /// As shares of the screen's width and height.
    engine::Vec2 TouchViewportPoint() const { return ToViewport(_touchPoint); }
    engine::Vec2 TouchViewportDelta() const { return ToViewport(_touchDelta); }

private:
    static engine::Vec2 ToViewport(engine::Vec3 pixels);

    TypeOfEvent _type = TypeOfEvent::Unknown;
    engine::Vec3 _touchPoint{0};
    engine::Vec3 _touchDelta{0};
    float _touchDuration = 0;
};
