/*
 * Runs a countdown and shapes the ring from the time left, raising AnimFinishCallback once at the
 * end; Reset stops it without raising.
 */
#include "progression/unlock/BorderShadowAnim.h"

void BorderShadowAnim::StartCountDown(float time) {
    startTime = time;
    curTime = time;
    isStart = true;
    Apply();
}

void BorderShadowAnim::Reset() {
    curTime = 0;
    isStart = false;
    curScaleY = 0;
    curPosZ = kStartDepth;
    engine::Object& ring = GetObject();
    ring.SetLocalScale({ring.LocalScale().x, curScaleY, ring.LocalScale().z});
    ring.SetLocalPosition({ring.LocalPosition().x, ring.LocalPosition().y, curPosZ});
}

void BorderShadowAnim::OnFrame() {
    if (!isStart) return;
    curTime -= engine::Time::Delta();
    Apply();
    if (curTime > 0) return;
    // Cleared before the callback, so a listener may start a new countdown.
    isStart = false;
    AnimFinishCallback();
}

void BorderShadowAnim::Apply() {
    // With 1 of 3 seconds left the ratio is 0.33, giving a height of 0.177 and a depth of 0.39.
    ratio = startTime > 0 ? std::max(curTime, 0.0f) / startTime : 0;
    curScaleY = (1 - ratio) * kFullHeight;
    curPosZ = ratio * kStartDepth;
    engine::Object& ring = GetObject();
    ring.SetLocalScale({ring.LocalScale().x, curScaleY, ring.LocalScale().z});
    ring.SetLocalPosition({ring.LocalPosition().x, ring.LocalPosition().y, curPosZ});
}
