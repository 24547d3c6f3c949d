#pragma once

#include <functional>

#include "core/ui/UiSeams.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

/// The Loader's bar. It does not measure real progress: it creeps towards a mark for each step of the loading and
/// rests there until the next step begins, and is filled to the end when the Loader hides.
class LoaderBarHandler : public engine::Behaviour {
public:
    using LoadState = UiSeams::LoadState;

    static constexpr float LumKitRefPercent = 0.4f;
    static constexpr float ScenePercent = 0.55f;
    static constexpr float InitPercent = 0.05f;
    /// The moving icon swaps its picture after this much progress, so that it seems to walk.
    static constexpr float DistanceToSwitchIcon = 0.025f;
    /// Seconds per whole bar: crawling towards the current mark, and catching up with the mark before it.
    static constexpr float CrawlSeconds = 10;
    static constexpr float CatchUpSeconds = 2.5f;

    void Initialize(std::function<LoadState()> getState);
    /// Stops following the load state and fills the bar in `time` seconds of real time.
    void ForceFillBar(float time);
    float Percent() const { return totalPercent; }

    void OnFrame() override;

private:
    void Redraw();

    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::UiRect> movingIcon;
    engine::Ref<engine::Image> cleanerIcon;
    engine::SpriteAsset state1;
    engine::SpriteAsset state2;

    float totalPercent = 0;
    float previousPercent = 0;
    bool showsState2 = false;
    std::function<LoadState()> getState;
    float barWidth = 0;
    engine::Tween fill;

    DESIGNER_FIELDS(fillImage, movingIcon, cleanerIcon, state1, state2)
};
