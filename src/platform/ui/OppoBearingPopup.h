#pragma once

#include <functional>

#include "core/ui/SlideInPopup.h"
#include "engine/ui/Button.h"

/// The carrier channel's popup after an unlock: the unlocked thing's icon and the channel's interstitial. Its button
/// runs the close action its opener passed, which closes it.
class OppoBearingPopup : public SlideInPopup {
public:
    static constexpr std::string_view kInterstitial = "activity_win";

    struct OppoBearingPopupData : PopupData {
        std::function<void()> closeAction;
        engine::SpriteAsset icon;
    };

    void OnEnable() override;
    void OnDisable() override;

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

    OppoBearingPopupData popupData;

    DESIGNER_FIELDS_WITH(SlideInPopup, button, imgIcon, imgRect, imgWidthDefault)
};
