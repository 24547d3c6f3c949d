/*
 * Answers the game's ad calls with cards in the publisher's deck. A call with a result callback
 * becomes a video card, whose closing reports the result; a call without one becomes a banner or
 * interstitial placeholder, if the settings allow those. Videos share one count of pending
 * results, which decides when the master volume goes down and comes back.
 */
#include "sdk/ADManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Static.h"
#include "sdk/Publisher.h"

namespace Qv {

namespace {

using sdk::AdCard;
using sdk::Publisher;
using VideoResult = sdk::PublisherSettings::VideoResult;

/// Videos whose result is still to come; the volume goes back up with the last of them.
struct PendingVideos {
    int count = 0;
    // Set only when this code muted the mixer, so a volume other than 1 is neither changed nor
    // overwritten later.
    bool lowered = false;
};
engine::Static<PendingVideos> pending;

void LowerVolume() {
    auto& mixer = engine::Service<engine::AudioMixer>();
    // Only the first of overlapping videos touches the mixer. With two open the count goes 0, 1,
    // 2; the first close brings it to 1 and leaves the sound off, the second brings it to 0 and
    // restores it.
    if (pending->count++ == 0 && mixer.MasterVolume() == 1) {
        mixer.SetMasterVolume(0);
        pending->lowered = true;
    }
}

void RestoreVolume() {
    if (--pending->count > 0 || !pending->lowered) return;
    pending->lowered = false;
    engine::Service<engine::AudioMixer>().SetMasterVolume(1);
}

void OpenVideo(std::string_view type, ADManager::ResultCallback result, ADManager::StartCallback start) {
    Publisher& publisher = Publisher::Get();
    // A copy, which the closing callback keeps: the result follows the settings as they were when
    // the video opened.
    const auto video = publisher.Settings().video;
    LowerVolume();
    AdCard card{.kind = AdCard::Kind::Video, .name = std::string(type), .secondsLeft = video.seconds};
    card.onClosed = [result = std::move(result), video](bool finished) {
        const bool success = finished && video.result == VideoResult::success;
        const ADParam param(success && video.playAgain ? ADParam::kPlayAgain : ADParam::kNoPlayAgain);
        // Comes before the result callback, so that a callback which opens another video finds the
        // volume restored and can lower it anew.
        RestoreVolume();
        result(success ? ADResult::Success : ADResult::Failed, param);
    };
    publisher.Cards().Open(std::move(card));
    if (start) publisher.Post(std::move(start));
}

}  // namespace

void ADManager::OpenAd(std::string_view type, ResultCallback result, StartCallback start) {
    Publisher& publisher = Publisher::Get();
    publisher.Calls().Record("OpenAd", {std::string(type)});
    if (type != kBanner && !IsAdReady(type)) {
        if (result) result(ADResult::NotReady, ADParam());
        return;
    }
    if (result) return OpenVideo(type, std::move(result), std::move(start));
    // A placeholder already open under this name stays as it is, and the repeated call's start
    // callback is not run.
    if (!publisher.Settings().placeholders || publisher.Cards().FindNamed(type)) return;
    const auto kind = type == kBanner ? AdCard::Kind::Banner : AdCard::Kind::Interstitial;
    publisher.Cards().Open({.kind = kind, .name = std::string(type)});
    if (start) publisher.Post(std::move(start));
}

bool ADManager::IsAdReady(std::string_view /*type*/) {
    // Every placement shares the one video setting; interstitials without fill still open, and show nothing.
    return Publisher::Get().Settings().video.result != VideoResult::notReady;
}

void ADManager::OpenYsAd(const sdk::ScreenRect& rect, std::string_view position) {
    Publisher& publisher = Publisher::Get();
    publisher.Calls().Record("OpenYsAd", {std::string(position)});
    if (!publisher.Settings().placeholders) return;
    // Unlike OpenAd, a repeated call replaces the card, so that the ad takes up the new rectangle.
    publisher.Cards().CloseNamed(position);
    const auto kind = position == "mini_video" ? AdCard::Kind::MiniVideo : AdCard::Kind::NativeAd;
    publisher.Cards().Open({.kind = kind, .name = std::string(position), .rect = rect});
}

void ADManager::CloseAd(std::string_view type) {
    Publisher& publisher = Publisher::Get();
    publisher.Calls().Record("CloseAd", {std::string(type)});
    publisher.Cards().CloseNamed(type);
}

bool ADManager::IsAdBeOpenInLevel(std::string_view /*type*/, int /*level*/) { return true; }

}  // namespace Qv
