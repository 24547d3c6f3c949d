#pragma once

#include "engine/scene/Behaviour.h"

/// Opens the platform's debug screen from a button that clicks only after a burst of quick taps.
class JVDebugDialog : public engine::Behaviour {
public:
    static constexpr std::string_view kActivityMethod = "screenDebugDialog";

    void OnCreate() override;
    void BtnClick();

    DESIGNER_FIELDS()
};
