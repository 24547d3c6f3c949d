#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"

/// Hides a video logo where the platform's "vlogo" switch turns it off, and brings it back when disabled.
class VideoLogoConfig : public engine::Behaviour {
public:
    static constexpr std::string_view kSwitch = "vlogo";
    static constexpr std::string_view kOff = "0";

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The logo may be switched on again by its own scene in the frame it is made.
    engine::Task<> ApplyNextFrame(bool off);
    void SetShown(bool shown);

    engine::Ref<engine::Object> logo;
    bool delay = false;
    bool useScale = false;
    bool hasSetInactive = false;

    DESIGNER_FIELDS(logo, delay, useScale)
};
