#pragma once

#include "engine/async/Task.h"
#include "engine/ui/UiRect.h"

/// Sizes the native ad's square frame to the screen: as wide as most of the screen, but never reaching past the
/// middle of it from where the frame is anchored.
class NativeAutoAdapt : public engine::Behaviour {
public:
    static constexpr float kWidthShare = 0.92f;

    void OnStart() override { Adapt(); }

private:
    /// The layout of the first frame decides the root's size.
    engine::Task<> Adapt();

    float maxWidth = 0;
    float maxHeight = 0;
    engine::Ref<engine::UiRect> rect;
    engine::Ref<engine::UiRect> rootRect;

    DESIGNER_FIELDS(rect, rootRect)
};
