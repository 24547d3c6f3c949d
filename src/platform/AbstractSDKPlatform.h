#pragma once

#include "engine/base/Ref.h"
#include "platform/IAdPlatform.h"
#include "platform/IToolPlatform.h"
#include "platform/ITrackPlatform.h"

namespace QV {

/// The defaults of a platform: tracking and start-up do nothing, the pages only log, and ads must be supplied by the
/// platform itself. The loading and home events go out at most once in the adapter's life.
class AbstractSDKPlatform : public engine::Tracked, public IAdPlatform, public ITrackPlatform, public IToolPlatform {
public:
    bool AdDebugEnable() const override { return adDebugEnable; }
    void SetAdDebugEnable(bool value) override { adDebugEnable = value; }
    void LoadingEvents() override;
    void HomeEvents() override;

    virtual std::string LoadingEvent() const { return loadingEvent; }
    virtual void SetLoadingEvent(std::string value) { loadingEvent = std::move(value); }
    virtual std::string HomeEvent() const { return homeEvent; }
    virtual void SetHomeEvent(std::string value) { homeEvent = std::move(value); }
    virtual void Init() {}
    void AdInit() override {}
    virtual void SetTestMode(bool active) { testMode = active; }
    bool TestMode() const { return testMode; }

    bool IsAdReady(const std::string& type) override;
    void ShowVideo(const std::string& type, std::function<void()> callbackSucc,
                   std::function<void()> callbackFail) override;
    void ShowInterstitial(const std::string& type) override;
    void ShowBanner(const std::string& type) override;
    void CloseAd(const std::string& type) override;

    void StartLevelEvent(const std::string& /*level*/) override {}
    void FinishLevelEvents(const std::string& /*level*/) override {}
    void FailLevelEvents(const std::string& /*level*/) override {}
    void CustomEvents(const std::string& /*eventId*/) override {}
    void CustomEvents(const std::string& /*eventId*/, const std::string& /*label*/) override {}

    void ApplicationQuit() override;
    bool HasPrivacy() override { return true; }
    bool HasUserAgreement() override { return true; }
    void Privacy() override;
    void UserAgreement() override;
    void OpenExit() override {}
    void Update() override {}

protected:
    bool adDebugEnable = false;
    bool testMode = false;

private:
    bool trackLoading = false;
    bool trackHome = false;
    std::string loadingEvent;
    std::string homeEvent;
};

}  // namespace QV
