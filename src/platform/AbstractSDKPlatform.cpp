/*
 * Gives a concrete platform its fallback behaviour: one-off start-up events, ad calls that throw
 * std::logic_error, pages that only log, and a quit passed on to the application. The one-off
 * events go through the virtual CustomEvents, so they reach whatever tracking the derived class
 * supplies.
 */
#include "platform/AbstractSDKPlatform.h"

#include <stdexcept>

#include "core/debug/Debug.h"
#include "engine/scene/Application.h"

namespace QV {

namespace {
[[noreturn]] void NotImplemented(std::string_view operation) {
    throw std::logic_error(std::string(operation) + " is not implemented by this platform");
}
}  // namespace

void AbstractSDKPlatform::LoadingEvents() {
    // The flag is set before the event is sent, so a second call, even one made from inside
    // CustomEvents, returns here.
    if (std::exchange(trackLoading, true)) return;
    CustomEvents(LoadingEvent());
}

void AbstractSDKPlatform::HomeEvents() {
    if (std::exchange(trackHome, true)) return;
    CustomEvents(HomeEvent());
}

bool AbstractSDKPlatform::IsAdReady(const std::string& /*type*/) { NotImplemented("IsAdReady"); }

void AbstractSDKPlatform::ShowVideo(const std::string& /*type*/, std::function<void()> /*callbackSucc*/,
                                    std::function<void()> /*callbackFail*/) {
    NotImplemented("ShowVideo");
}

void AbstractSDKPlatform::ShowInterstitial(const std::string& /*type*/) { NotImplemented("ShowInterstitial"); }

void AbstractSDKPlatform::ShowBanner(const std::string& /*type*/) { NotImplemented("ShowBanner"); }

void AbstractSDKPlatform::CloseAd(const std::string& /*type*/) { NotImplemented("CloseAd"); }

void AbstractSDKPlatform::ApplicationQuit() { engine::Application::Current().RequestQuit(); }

void AbstractSDKPlatform::Privacy() { Debug::CLog("Open Privacy"); }

void AbstractSDKPlatform::UserAgreement() { Debug::CLog("Open UserAgreement"); }

}  // namespace QV
