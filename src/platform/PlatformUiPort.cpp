#include "platform/PlatformUiPort.h"

#include "engine/base/Log.h"

namespace QV {

void PlatformUiPort::ShowTips(const std::string& tips) {
    if (*showTips)
        (*showTips)(tips);
    else
        engine::Log::Info("Toast: " + tips);
}

bool PlatformUiPort::ForceAutoInterstitialKeyDown() {
    return *forceAutoInterstitialKey && (*forceAutoInterstitialKey)();
}

}  // namespace QV
