#pragma once

#include "engine/Engine.h"

/// The countdown ring of a pad paid by a video: it grows over the pad's border while the player waits.
class BorderShadowAnim : public engine::Behaviour {
public:
    void OnFrame() override;

    void StartCountDown(float time);
    /// Back to empty, not counting.
    void Reset();
    bool IsStart() const { return isStart; }

    /// The countdown ran out.
    engine::Event<> AnimFinishCallback;

private:
    /// The ring's local Y scale when full, and its local Z position when empty: the model's measures.
    static constexpr float kFullHeight = 0.265f;
    static constexpr float kStartDepth = 1.17f;

    void Apply();

    float startTime = 0;
    float curTime = 0;
    float curScaleY = 0;
    float curPosZ = kStartDepth;
    float ratio = 0;
    bool isStart = false;
};
