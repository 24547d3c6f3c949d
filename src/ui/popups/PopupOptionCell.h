/*
 * Holds both looks of an option card side by side, with the two callbacks its clicks reach.
 * Initialize picks a look by isRw and stores the callbacks, so it must come before a click can
 * have an effect.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class RewardedButton;
class SimpleButton;

/// One design card of the room options popup: tapping its picture previews the design, its button chooses it. A
/// rewarded card is chosen by a watched video and wears the rewarded look.
class PopupOptionCell : public engine::Behaviour {
public:
    using CellAction = std::function<void(PopupOptionCell&)>;

    static constexpr std::string_view kPlacement = "home_qrtv";
    static constexpr std::string_view kInterstitial = "activity_win";
    static constexpr std::string_view kInterstitialChannel = "oppo";
    static constexpr float kInterstitialDelay = 0.5f;

    void OnEnable() override;
    void OnDisable() override;

    // The actions are moved into the cell and may be empty, in which case the click does nothing.
    // starsReward is the amount already picked for this kind of card, since the cell only formats
    // it.
    void Initialize(bool isRw, engine::SpriteAsset iconSprite, CellAction previewAction, CellAction okAction,
                    engine::Color selectionColor, int starsReward, float moneyMultiplier);
    // Shows or hides the selection and sets what IsChosen returns; it calls neither action.
    void SetChosenState(bool chosen);
    bool IsChosen() const { return isChosen; }

    /// "x" and the multiplier as a float prints by default.
    static std::string MultiplierText(float moneyMultiplier);

private:
    void ImageButton_OnClick();
    // Both buttons share Choose, so the callback does not tell the owner which one was pressed.
    void OkButton_OnClick() { Choose(); }
    void RwButton_OnClick(SimpleButton& /*button*/) { Choose(); }
    void Choose();

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Object> selectedRoot;
    engine::Ref<engine::Button> imageButton;
    engine::Ref<engine::Button> okButton;
    engine::Ref<RewardedButton> rwButton;
    engine::Ref<engine::Image> lensImage;
    engine::Ref<engine::Image> lensBack;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> selectionImage;
    engine::Ref<engine::Image> starsBack;
    engine::Ref<engine::Image> moneyBack;
    // Default and rw values come in pairs, here and in the fonts and sprites below; a card uses
    // one of each pair.
    engine::Color defaultLensColor;
    engine::Color rwLensColor;
    engine::Color defaultLensFill;
    engine::Color rwLensFill;
    engine::Ref<engine::Label> starsCount;
    engine::Ref<engine::Label> rwStarsCount;
    engine::Ref<engine::Label> moneyCount;
    std::string defaultFont;
    std::string rwFont;
    engine::SpriteAsset rwFill;
    engine::SpriteAsset defaultFill;
    engine::SpriteAsset starsBackDefault;
    engine::SpriteAsset starsBackRw;
    engine::SpriteAsset moneyBackDefault;
    engine::SpriteAsset moneyBackRw;

    CellAction previewAction;
    CellAction chooseAction;
    // While true, clicks on the picture are ignored.
    bool isChosen = false;

    DESIGNER_FIELDS(icon, selectedRoot, imageButton, okButton, rwButton, lensImage, lensBack, fillImage, selectionImage,
                    starsBack, moneyBack, defaultLensColor, rwLensColor, defaultLensFill, rwLensFill, starsCount,
                    rwStarsCount, moneyCount, defaultFont, rwFont, rwFill, defaultFill, starsBackDefault, starsBackRw,
                    moneyBackDefault, moneyBackRw)
};
