#pragma once

#include <functional>

#include "core/ui/PopupBase.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

/// The carrier channel's popup after an unlock: the unlocked thing's icon and the channel's interstitial. Its button
/// runs the close action its opener passed, which closes it.
class OppoBearingPopup : public PopupBase {
public:
    static constexpr std::string_view kInterstitial = "activity_win";
    static constexpr float kHideFadeDuration = 0.4f;

    struct OppoBearingPopupData : PopupData {
        std::function<void()> closeAction;
        engine::SpriteAsset icon;
    };

    void OnEnable() override;
    void OnDisable() override;

    void OnShow() override;
    void OnHide() override;
    /// The data must be an OppoBearingPopupData; any other is logged and ignored.
    void Initialize(const PopupData& data) override;

    /// The size that fits an icon of `iconSize` into a square of side `side`, keeping its proportions.
    static engine::Vec2 FitIcon(engine::Vec2 iconSize, float side);

private:
    void OnClick();

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::UiRect> imgRect;
    float imgWidthDefault = 0;
    float fadeDuration = 0;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::UiRect> content;
    engine::Ref<engine::CanvasGroup> contentCanvasGroup;
    float contentOffset = 0;
    float contentShowDuration = 0;
    float contentShowDelay = 0;
    engine::Curve contentShowCurve;
    engine::Curve fadeCurve;

    OppoBearingPopupData popupData;
    bool hiding = false;

    DESIGNER_FIELDS_WITH(PopupBase, button, imgIcon, imgRect, imgWidthDefault, fadeDuration, background, content,
                         contentCanvasGroup, contentOffset, contentShowDuration, contentShowDelay, contentShowCurve,
                         fadeCurve)
};
