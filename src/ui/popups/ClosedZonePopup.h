#pragma once

#include "core/ui/LocalizedText.h"
#include "core/ui/PopupBase.h"
#include "engine/tween/Ease.h"
#include "engine/ui/WorldPin.h"

namespace engine {
class Camera;
}

/// The bubble over a zone that is still closed, telling the hotel level that opens it. It stays pinned over the zone
/// on screen while the camera moves.
class ClosedZonePopup : public PopupBase {
public:
    struct ClosedZonePopupData : PopupData {
        engine::Object* followTarget = nullptr;
        engine::Camera* ingameCamera = nullptr;
        /// The hotel level to reach.
        int scoreGoal = 0;
    };

    void OnShow() override;
    void OnHide() override;
    /// Data of another kind is logged and leaves the bubble unpinned.
    void Initialize(const PopupData& data) override;

private:
    engine::Ref<LocalizedText> starsAmountText;
    engine::Ref<LocalizedText> starsNumberText;
    engine::Ref<engine::Object> animationRoot;
    float showDuration = 0;
    float hideDuration = 0;
    engine::Ease showEase = engine::Ease::OutBack;
    /// Keeps the bubble over the zone.
    engine::Ref<engine::WorldPin> pin;

    bool hiding = false;

    DESIGNER_FIELDS_WITH(PopupBase, starsAmountText, starsNumberText, animationRoot, showDuration, hideDuration,
                         showEase, pin)
};
