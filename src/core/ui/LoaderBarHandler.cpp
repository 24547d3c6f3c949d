/*
 * Draws a bar, an icon that travels along it and a picture that alternates between two sprites,
 * all from totalPercent. Initialize starts at zero with a source of load states, OnFrame asks that
 * source and moves towards the mark of the step, and ForceFillBar drops the source and hands the
 * bar to a tween. Only one of the two drives the bar at a time.
 */
#include "core/ui/LoaderBarHandler.h"

#include "engine/tween/Tweens.h"

namespace {

// Summed in single precision, as the marks are compared: the scene mark lies one step above the float nearest 0.95.
constexpr float kSceneMark = LoaderBarHandler::LumKitRefPercent + LoaderBarHandler::ScenePercent;
constexpr float kInitMark = kSceneMark + LoaderBarHandler::InitPercent;

}  // namespace

void LoaderBarHandler::Initialize(std::function<LoadState()> source) {
    // A fill left from the last hide would go on writing totalPercent over the fresh start.
    fill.Kill();
    totalPercent = 0;
    previousPercent = 0;
    getState = std::move(source);
    const engine::Object* parent = movingIcon ? movingIcon->GetObject().Parent() : nullptr;
    const engine::Ref<engine::UiRect> parentRect = parent ? parent->Get<engine::UiRect>() : nullptr;
    // The icon travels the width of its parent; without a parent rectangle the width is 0 and the
    // icon stays at x 0.
    barWidth = parentRect ? parentRect->Size().x : 0;
    showsState2 = false;
    if (cleanerIcon) cleanerIcon->SetSprite(state1);
    Redraw();
}

void LoaderBarHandler::OnFrame() {
    if (!getState) return;
    const float dt = engine::Time::Delta();
    // The mark of the current step, and the one of the step before, below which the bar hurries.
    float mark = 0;
    float previousMark = 0;
    switch (getState()) {
        case LoadState::Init:
            mark = kInitMark;
            previousMark = kSceneMark;
            break;
        case LoadState::SceneLoad:
            mark = kSceneMark;
            previousMark = LumKitRefPercent;
            break;
        case LoadState::LumKit:
            mark = LumKitRefPercent;
            break;
        case LoadState::None:
            break;
    }
    // When SceneLoad begins at 0.2, the bar is below 0.4 and gains 1 / 2.5 = 0.4 a second, so it
    // catches up in half a second. From there it gains 0.1 a second up to about 0.95.
    const float fillSpeed = totalPercent < previousMark ? CatchUpSeconds : CrawlSeconds;
    if (totalPercent < mark) totalPercent += dt / fillSpeed;
    Redraw();
}

void LoaderBarHandler::ForceFillBar(float time) {
    // OnFrame returns at once without a source, which leaves the bar to the tween alone.
    getState = nullptr;
    fill.Kill();
    fill = engine::Tweens::Between<float>(*this, totalPercent, 1.0f, time,
                                          [this](float value) {
                                              totalPercent = value;
                                              Redraw();
                                          })
               .SetRealTime()
               .SetTarget(*this);
}

void LoaderBarHandler::Redraw() {
    if (fillImage) fillImage->SetFillAmount(totalPercent);
    if (movingIcon) {
        const engine::Vec2 at = movingIcon->AnchoredPosition();
        movingIcon->SetAnchoredPosition({totalPercent * barWidth, at.y});
    }
    // Measured from the last swap, so one redraw swaps the picture at most once, however far the
    // bar jumped.
    if (totalPercent - previousPercent >= DistanceToSwitchIcon) {
        previousPercent = totalPercent;
        showsState2 = !showsState2;
        if (cleanerIcon) cleanerIcon->SetSprite(showsState2 ? state2 : state1);
    }
}
