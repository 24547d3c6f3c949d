/*
 * Dresses one option card in its plain or rewarded look and turns its clicks into two callbacks. A
 * picture click goes to previewAction, while either choose button ends in Choose and chooseAction.
 * The card does not mark itself as chosen: its owner does that through SetChosenState, and the
 * mark then blocks further previews.
 */
#include "ui/popups/PopupOptionCell.h"

#include "core/money/Price.h"
#include "core/time/TimerManager.h"
#include "offers/RewardedButton.h"
#include "platform/SDKManager.h"

void PopupOptionCell::OnEnable() {
    if (okButton) okButton->OnClick.Add(this, &PopupOptionCell::OkButton_OnClick);
    if (imageButton) imageButton->OnClick.Add(this, &PopupOptionCell::ImageButton_OnClick);
    if (rwButton) rwButton->onClick.Add(this, &PopupOptionCell::RwButton_OnClick);
    if (QV::SDKManager::IsChannels({std::string(kInterstitialChannel)})) {
        TimerManager::Instance().DelayInvoke(kInterstitialDelay,
                                             [] { QV::SDKManager::ShowInterstitial(std::string(kInterstitial)); });
    }
}

void PopupOptionCell::OnDisable() {
    if (okButton) okButton->OnClick.Remove(this, &PopupOptionCell::OkButton_OnClick);
    if (imageButton) imageButton->OnClick.Remove(this, &PopupOptionCell::ImageButton_OnClick);
    if (rwButton) rwButton->onClick.Remove(this, &PopupOptionCell::RwButton_OnClick);
}

void PopupOptionCell::Initialize(bool isRw, engine::SpriteAsset iconSprite, CellAction preview, CellAction okAction,
                                 engine::Color selectionColor, int starsReward, float moneyMultiplier) {
    previewAction = std::move(preview);
    chooseAction = std::move(okAction);
    // The selection stays hidden until SetChosenState shows it.
    if (selectedRoot) selectedRoot->SetActive(false);
    if (icon) icon->SetSprite(std::move(iconSprite));

    // One pair shows at a time: the video button with its star count, or the plain button with its
    // own.
    if (rwButton) rwButton->GetObject().SetActive(isRw);
    if (rwStarsCount) rwStarsCount->GetObject().SetActive(isRw);
    if (okButton) okButton->GetObject().SetActive(!isRw);
    if (starsCount) starsCount->GetObject().SetActive(!isRw);
    if (lensImage) lensImage->SetColor(isRw ? rwLensColor : defaultLensColor);
    if (lensBack) lensBack->SetColor(isRw ? rwLensFill : defaultLensFill);
    if (fillImage) fillImage->SetSprite(isRw ? rwFill : defaultFill);
    if (starsBack) starsBack->SetSprite(isRw ? starsBackRw : starsBackDefault);
    if (moneyBack) moneyBack->SetSprite(isRw ? moneyBackRw : moneyBackDefault);
    if (moneyCount) {
        moneyCount->SetFont(isRw ? rwFont : defaultFont);
        moneyCount->SetText(MultiplierText(moneyMultiplier));
    }
    if (selectionImage) selectionImage->SetColor(selectionColor);
    // Both labels get the text, though only the one switched on above is seen; a reward of 3 reads
    // +3.
    const std::string stars = "+" + std::to_string(starsReward);
    if (starsCount) starsCount->SetText(stars);
    if (rwStarsCount) rwStarsCount->SetText(stars);
    // The video button is set up only on a rewarded card, after SetActive has switched it on.
    if (isRw && rwButton) rwButton->Initialize(Price(Currency::Dollar, 0), std::string(kPlacement), "", false);
}

// A multiplier of 1.5 gives x1.5.
std::string PopupOptionCell::MultiplierText(float moneyMultiplier) { return fmt::format("x{}", moneyMultiplier); }

void PopupOptionCell::SetChosenState(bool chosen) {
    isChosen = chosen;
    if (selectedRoot) selectedRoot->SetActive(chosen);
}

void PopupOptionCell::ImageButton_OnClick() {
    // A click on the card already chosen is dropped, so the same preview is not requested twice in
    // a row.
    if (!isChosen && previewAction) previewAction(*this);
}

void PopupOptionCell::Choose() {
    if (chooseAction) chooseAction(*this);
}
