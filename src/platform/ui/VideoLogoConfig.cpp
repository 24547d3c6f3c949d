/*
 * Applies the switch on enabling and, with delay set, once more a frame later; hasSetInactive
 * notes a hide for OnDisable to undo.
 */
#include "platform/ui/VideoLogoConfig.h"

#include "engine/async/Wait.h"
#include "sdk/CoreManager.h"

void VideoLogoConfig::OnEnable() {
    // A logo already inactive is left alone, so OnDisable does not switch it on.
    if (!logo || !logo->IsActive()) return;
    const bool off = Qv::CoreManager::GetCustomSwitch(kSwitch) == kOff;
    if (off) SetShown(false);
    if (delay) ApplyNextFrame(off);
}

engine::Task<> VideoLogoConfig::ApplyNextFrame(bool off) {
    co_await engine::NextFrame();
    if (logo) SetShown(!off);
}

void VideoLogoConfig::SetShown(bool shown) {
    if (!shown) hasSetInactive = true;
    if (useScale)
        logo->SetLocalScale(shown ? 1.0f : 0.0f);
    else
        logo->SetActive(shown);
}

void VideoLogoConfig::OnDisable() {
    if (!hasSetInactive) return;
    hasSetInactive = false;
    if (logo) logo->SetActive(true);
}
