#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace LumKitInternal {

/// What the publisher SDK asks of an ad-mediation plug-in: its fifteen callbacks, and the calls that start it,
/// handle consent and fetch and show each kind of ad.
class IMediation : public engine::Tracked {
public:
    /// The version of the mediation SDK that the stand-in answers for.
    static constexpr std::string_view kSdkVersion = "1.0.0";

    engine::Event<> OnBannerShown;
    engine::Event<> OnBannerClicked;
    engine::Event<> OnInterstitialLoaded;
    engine::Event<> OnInterstitialLoadFailed;
    engine::Event<> OnInterstitialShown;
    engine::Event<> OnInterstitialClicked;
    engine::Event<> OnInterstitialDismissed;
    engine::Event<> OnInterstitialShowFailed;
    engine::Event<> OnRewardedLoaded;
    engine::Event<> OnRewardedLoadFailed;
    engine::Event<> OnRewardedShown;
    engine::Event<> OnRewardReceived;
    engine::Event<> OnRewardedClicked;
    engine::Event<> OnRewardedDismissed;
    engine::Event<> OnRewardedShowFailed;

    virtual bool IsInitialized() const = 0;
    virtual void Init(const std::string& bannerId, const std::string& interstitialId, const std::string& rewardedId,
                      const std::string& appVersion) = 0;
    virtual void Start() = 0;
    virtual std::string GetVersion() const = 0;
    virtual bool ShouldShowGdprPopup() const = 0;
    virtual void GrantGdprConsent() = 0;
    virtual void RevokeGdprConsent() = 0;
    virtual void FetchBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool HasInterstitial() const = 0;
    virtual void FetchInterstitial() = 0;
    virtual void StopInterstitialFetching() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool HasRewarded() const = 0;
    virtual void FetchRewarded() = 0;
    virtual void ShowRewarded() = 0;
};

}  // namespace LumKitInternal
