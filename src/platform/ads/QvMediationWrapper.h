#pragma once

#include "sdk/IMediation.h"

/// The mediation plug-in of the publisher SDK, as a stub: it says it has every ad, and shows only the rewarded one,
/// through the mediation SDK's own layer. Nothing connects the mediation SDK's callbacks to its events.
class QvMediationWrapper : public LumKitInternal::IMediation {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(const std::string& bannerId, const std::string& interstitialId, const std::string& rewardedId,
              const std::string& appVersion) override;
    void Start() override {}
    std::string GetVersion() const override { return std::string(kSdkVersion); }
    bool ShouldShowGdprPopup() const override { return false; }
    void GrantGdprConsent() override {}
    void RevokeGdprConsent() override {}
    void FetchBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    bool HasInterstitial() const override { return true; }
    void FetchInterstitial() override {}
    void StopInterstitialFetching() override {}
    void ShowInterstitial() override {}
    bool HasRewarded() const override { return true; }
    void FetchRewarded() override {}
    void ShowRewarded() override;

private:
    bool _initialized = false;
    /// The unit ids are never taken from Init: the rewarded one is asked for empty.
    std::string _bannerId;
    std::string _interstitialId;
    std::string _rewardedId;
};
