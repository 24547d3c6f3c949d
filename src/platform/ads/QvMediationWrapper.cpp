#include "platform/ads/QvMediationWrapper.h"

#include "sdk/Publisher.h"

void QvMediationWrapper::Init(const std::string& /*bannerId*/, const std::string& /*interstitialId*/,
                              const std::string& /*rewardedId*/, const std::string& /*appVersion*/) {
    _initialized = true;
}

void QvMediationWrapper::ShowRewarded() {
    // the mediation SDK's own layer is a line in the record of calls here
    sdk::Publisher::Get().Calls().Record("MediationShowRewarded", {_rewardedId});
}
