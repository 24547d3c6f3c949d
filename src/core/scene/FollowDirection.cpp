/*
 * Compares the object's forward with the target's on every sixth frame and snaps it round in one
 * step when they differ enough.
 */
#include "core/scene/FollowDirection.h"

void FollowDirection::OnFrame() {
    if (!target) return;
    if (framesCount < FramesToSkip) {
        ++framesCount;
        return;
    }
    framesCount = 0;
    const engine::Vec3 wanted = WantedForward();
    // A smaller dot product means a wider angle: 5 degrees off gives 0.996 and is left alone, 15
    // degrees gives 0.966 and turns.
    if (glm::dot(Forward(), wanted) < kTurnBelow) GetObject().SetForward(wanted);
}

engine::Vec3 FollowDirection::WantedForward() const {
    const engine::Vec3 forward = target->Forward();
    return isInverse ? forward : -forward;
}

FollowDirection& FollowExtends::AddFollowing(engine::Object& object, engine::Object& target, bool inverse) {
    FollowDirection& follow = object.Add<FollowDirection>();
    follow.target = target;
    follow.isInverse = inverse;
    // WantedForward reads both fields, so they are set first.
    object.SetForward(follow.WantedForward());
    return follow;
}

void FollowExtends::RemoveFollowing(engine::Object& object) {
    if (engine::Ref<FollowDirection> follow = object.Get<FollowDirection>()) follow->Remove();
}
