/*
 * Shows the level-up popup, animates its parts and cards, and turns the player's choice into one
 * onClose call. Initialize stores the callback and fills the texts, the reward button and the
 * cards; OnShow blocks the game's touches and plays the entrance. Both buttons settle the answer
 * and then call OnHide, which restores touches and music and fades the popup out. During a video
 * OnHide only notes the request, and OnFrame repeats it afterwards.
 */
#include "ui/stars/StarsPopup.h"

#include <fmt/format.h>

#include "core/audio/SoundService.h"
#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/services/ServiceLocator.h"
#include "core/time/TimerManager.h"
#include "core/ui/TouchLayer.h"
#include "core/ui/UIController.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "platform/SDKManager.h"
#include "sdk/LumKit.h"

namespace {

bool OnOppo() { return QV::SDKManager::IsChannels({std::string(StarsPopup::kOppoChannel)}); }

/// Both touch layers of the game, the follow one and the free one.
void SetGameTouches(bool enabled) {
    const auto ui = UIController::Instance();
    if (!ui) return;
    for (engine::Object* layer : {ui->InputManager(), ui->InputManagerFree()}) {
        if (!layer) continue;
        for (const auto& behaviour : layer->Behaviours()) {
            // Only the touch behaviours are switched; whatever else sits on the two objects keeps
            // running.
            if (auto* touches = dynamic_cast<TouchLayer*>(behaviour.get())) touches->SetTouchesBlocked(!enabled);
        }
    }
}

void SetMusicLevel(float level) {
    if (const auto sounds = ServiceLocator<SoundService>::Get())
        sounds->UpdateCategotyLevel(SoundCategory::Music, level);
}

// Grows from the object's present scale, so callers set it to 0 beforehand.
engine::Tween ScaleIn(engine::Object& object, float duration, const engine::Curve& ease) {
    return engine::Tweens::Scale(object, 1, duration).SetEase(ease);
}

engine::Tween FadeIn(engine::Graphic& graphic, float duration) {
    return engine::Tweens::Fade(graphic, 1, duration).SetEase(engine::Ease::Linear);
}

void Hide(engine::Graphic& graphic) {
    graphic.SetAlpha(0);
    graphic.GetObject().SetLocalScale(0);
}

}  // namespace

void StarsPopup::OnEnable() {
    if (extraRewardButton) {
        extraRewardButton->onClick.Add(this, &StarsPopup::ExtraRewardButton_OnClick);
        extraRewardButton->OnNoThanksButtonClick.Add(this, &StarsPopup::ExtraRewardButton_OnNoThanksButtonClick);
    }
    // The no-thanks handler leaves out its own interstitial on this channel, so one opening does
    // not ask for two. The delayed call captures nothing and so does not depend on the popup still
    // being there.
    if (OnOppo()) {
        TimerManager::Instance().DelayInvoke(kOppoInterstitialDelay,
                                             [] { QV::SDKManager::ShowInterstitial(std::string(kInterstitial)); });
    }
}

void StarsPopup::OnDisable() {
    if (extraRewardButton) {
        extraRewardButton->onClick.Remove(this, &StarsPopup::ExtraRewardButton_OnClick);
        extraRewardButton->OnNoThanksButtonClick.Remove(this, &StarsPopup::ExtraRewardButton_OnNoThanksButtonClick);
    }
}

void StarsPopup::OnFrame() {
    if (closeRequested && !IsWatching()) {
        // Cleared before the call, because OnHide sets it again if a video is still on.
        closeRequested = false;
        OnHide();
    }
}

void StarsPopup::OnShow() {
    PopupBase::OnShow();
    SetGameTouches(false);
    PlayEntrance();
}

// Start times are fractions of `d` counted from the start of the sequence, so the parts overlap.
// With d = 0.5 the big star starts at 0, the small ones at 0.125, the level text at 0.3, the line,
// moving star and reward at 0.55 and the extra reward button at 0.65. Each part is hidden while
// the sequence is built, or it would be visible before its turn.
void StarsPopup::PlayEntrance() {
    const float d = starsBounceDuration;
    engine::Sequence show = engine::Tweens::NewSequence();
    if (bigStar) {
        Hide(*bigStar);
        show.Insert(0, ScaleIn(bigStar->GetObject(), d, bounceCurve)).Insert(0, FadeIn(*bigStar, 0.25f * d));
    }
    for (const engine::Ref<engine::Image>& star : smallStars) {
        if (!star) continue;
        Hide(*star);
        show.Insert(0.25f * d, ScaleIn(star->GetObject(), d, bounceCurve)).Insert(0.25f * d, FadeIn(*star, 0.25f * d));
    }
    if (levelText) {
        Hide(*levelText);
        show.Insert(0.6f * d, ScaleIn(levelText->GetObject(), d, bounceCurve))
            .Insert(0.6f * d, FadeIn(*levelText, 0.25f * d));
    }
    if (starLine) {
        Hide(*starLine);
        show.Insert(1.1f * d, ScaleIn(starLine->GetObject(), 0.25f * d, {}))
            .Insert(1.1f * d, FadeIn(*starLine, 0.25f * d));
    }
    if (starMoving) {
        engine::Object& moving = starMoving->GetObject();
        moving.SetLocalScale(0);
        // The designed x is where the move ends, so it is saved before the shift. With x 40 and a
        // shift of -200 the star starts at -160 and travels back to 40.
        movingStarInitialPosition = moving.LocalPosition().x;
        moving.SetLocalPosition(moving.LocalPosition() + engine::Vec3{movingStarShift, 0, 0});
        show.Insert(1.1f * d, engine::Tweens::Scale(moving, 1, 0.2f * d))
            .Insert(1.1f * d, engine::Tweens::MoveLocal(moving, engine::Axis::X, movingStarInitialPosition,
                                                        movingStarMoveDuration)
                                  .SetEase(starMovementEase))
            .Insert(1.1f * d, engine::Tweens::RotateBy(moving, {0, 0, starRotationAngle}, starRotationDuration)
                                  .SetEase(starRotationEase));
    }
    if (rewardRoot) {
        rewardRoot->SetLocalScale(0);
        show.Insert(1.1f * d, ScaleIn(*rewardRoot, 0.5f * d, bounceCurve));
    }
    if (extraRewardButton) {
        extraRewardButton->GetObject().SetLocalScale(0);
        show.Insert(1.3f * d, ScaleIn(extraRewardButton->GetObject(), 0.5f * d, bounceCurve));
    }
    // Real time lets the entrance play even when game time is slowed or stopped.
    show.SetRealTime().BindTo(*this);
}

void StarsPopup::Initialize(const PopupData& data) {
    PopupBase::Initialize(data);
    const auto* own = dynamic_cast<const StarsPopupData*>(&data);
    // Data of another kind ends the set-up here, before any text, sound or card.
    if (!own) return Debug::LogError("StarsPopup needs a StarsPopupData", this);
    answer->onClose = own->onClose;
    // Shown one higher than the data says: a count of 2 reads 3.
    if (starsCount) starsCount->SetValue(std::to_string(own->starsCount + 1));
    if (reward) reward->SetValue(own->reward.ToPriceString(true));
    // Without a balance the multiplier is 1 and the button offers the plain reward. With a reward
    // of 100 and a multiplier of 3 it offers 300.
    const float multiplier =
        own->data && own->data->currentRemoteData ? own->data->currentRemoteData->starGetRewardMultiplier : 1.0f;
    if (extraRewardButton) {
        const Price multiplied(own->reward.currency, own->reward.value * multiplier);
        extraRewardButton->Initialize(multiplied, std::string(kVideoPlacement), fmt::format("X{}", multiplier), false);
    }
    if (const auto sounds = ServiceLocator<SoundService>::Get()) sounds->Play(SoundType::level_up, this);
    SetMusicLevel(kQuietMusic);
    LumKit::trackRewardedOffer(kOfferPlace, "");
    ShowCards(own->infos);
    SetInitialized(true);
}

void StarsPopup::ShowCards(const std::vector<NewItemSlot::ItemSlotInfo>& infos) {
    if (!unlockedItemsRoot || !itemSlot) return;
    engine::Sequence cards = engine::Tweens::NewSequence().AppendInterval(slotsShowDelay);
    for (std::size_t i = 0; i < infos.size(); ++i) {
        auto& card = itemSlot.Instantiate<NewItemSlot>({.parent = unlockedItemsRoot.Get()});
        card.Initialize(infos[i]);
        items.emplace_back(card);
        card.AnimationRoot().SetLocalScale(0);
        // Insert times count from the start of the sequence, so the opening delay is added again
        // here. With a delay of 0.5 and a gap of 0.2 the third card starts at 0.5 + 0.2 * 2 = 0.9.
        const float at = slotsShowDelay + betweenSlotsShowDelay * static_cast<float>(i);
        cards.Insert(at, ScaleIn(card.AnimationRoot(), slotsShowTime, slotShowCurve));
    }
    cards.SetRealTime().BindTo(*this);
    FitCards();
}

// Shrinks the whole row when the cards are wider than their holder and never enlarges it: 1200
// needed in 900 gives 0.75, 600 needed gives 1. The layout is rebuilt before measuring, as the
// cards have only just been added. The root is used untested because ShowCards has checked it.
void StarsPopup::FitCards() {
    const auto layout = unlockedItemsRoot->Get<engine::Layout>();
    const auto rect = unlockedItemsRoot->Get<engine::UiRect>();
    if (!layout || !rect) return;
    layout->Rebuild();
    const float needed = layout->ContentSize().x;
    const float room = rect->Size().x;
    unlockedItemsRoot->SetLocalScale(needed > room && needed > 0 ? room / needed : 1.0f);
}

void StarsPopup::ExtraRewardButton_OnClick(SimpleButton& /*button*/) {
    if (answer->given || hiding) return;
    // Must come before OnHide, which would otherwise settle the answer as false.
    Give(*answer, true);
    OnHide();
}

void StarsPopup::ExtraRewardButton_OnNoThanksButtonClick() {
    // A refusal during a video would settle the answer before the reward could.
    if (answer->given || IsWatching() || hiding) return;
    Give(*answer, false);
    OnHide();
    if (!OnOppo()) QV::SDKManager::ShowInterstitial(std::string(kInterstitial));
}

void StarsPopup::Give(Answer& answer, bool doubled) {
    if (answer.given) return;
    // Marked before the callback runs, so a callback that leads back here cannot answer a second
    // time.
    answer.given = true;
    if (answer.onClose) answer.onClose(doubled);
}

void StarsPopup::OnHide() {
    // A repeated call during the fade would start a second fade and run the base class's hide
    // twice.
    if (hiding) return;
    // leaving while the video plays would lose what it brings
    if (IsWatching()) {
        closeRequested = true;
        return;
    }
    // Set only after the video check; otherwise the repeated call from OnFrame would be turned
    // away above.
    hiding = true;
    // closed without an answer, by the game rather than the player: declined, without an interstitial
    Give(*answer, false);
    SetGameTouches(true);
    if (const auto sounds = ServiceLocator<SoundService>::Get()) sounds->Stop(SoundType::level_up);
    SetMusicLevel(1);
    engine::CanvasGroup* group = CanvasGroup();
    // With no canvas group there is nothing to fade, so the base class hides the popup at once
    // instead of after the tween.
    if (!group) return PopupBase::OnHide();
    engine::Tweens::Fade(*group, 0, kHideFadeDuration).SetRealTime().SetTarget(*this).OnComplete([this] {
        PopupBase::OnHide();
    });
}
