#pragma once

#include "engine/Engine.h"

/// Keeps an indicator or sign turned the way a target faces, as world-space labels face the camera. It looks only
/// every few frames, and turns only when it is clearly off, so a hotel full of signs costs little.
class FollowDirection : public engine::Behaviour {
public:
    static constexpr int FramesToSkip = 5;
    /// The cosine of the angle (about 11.5 degrees) beyond which it turns.
    static constexpr float kTurnBelow = 0.98f;

    void OnFrame() override;

    engine::Ref<engine::Object> target;
    /// Faces the way the target faces instead of facing it.
    bool isInverse = false;

    /// The forward that it turns to.
    engine::Vec3 WantedForward() const;

private:
    int framesCount = 0;

    DESIGNER_FIELDS(target, isInverse)
};

namespace FollowExtends {

/// Adds a FollowDirection and turns the object at once, before its first frame.
FollowDirection& AddFollowing(engine::Object& object, engine::Object& target, bool inverse);
void RemoveFollowing(engine::Object& object);

}  // namespace FollowExtends
