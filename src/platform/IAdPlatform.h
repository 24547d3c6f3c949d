/*
 * Declares the calls that query, show and close ads, each ad named by a type string.
 */
#pragma once

#include <functional>
#include <string>

namespace QV {

/// The ads that any platform must offer.
class IAdPlatform {
public:
    virtual ~IAdPlatform() = default;
    virtual bool AdDebugEnable() const = 0;
    virtual void SetAdDebugEnable(bool value) = 0;
    virtual void AdInit() = 0;
    virtual bool IsAdReady(const std::string& type) = 0;
    // The outcome comes through the callbacks, not a return value; an implementation may run them
    // before this returns or later.
    virtual void ShowVideo(const std::string& type, std::function<void()> callbackSucc,
                           std::function<void()> callbackFail) = 0;
    virtual void ShowInterstitial(const std::string& type) = 0;
    virtual void ShowBanner(const std::string& type) = 0;
    virtual void CloseAd(const std::string& type) = 0;
};

}  // namespace QV
