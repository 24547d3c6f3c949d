#pragma once

#include <string>

#include "core/scene/SharedMaterial.h"
#include "engine/Engine.h"

/// A screen that shows a scrolling picture and a still one in turn, by changing its shared material.
class UW : public engine::Behaviour {
public:
    void OnFixedStep() override;

private:
    engine::Asset<SharedMaterial> tvmat;
    std::string image1;
    std::string image2;
    float timeLeftpic1 = 5;
    float timeLeftpic2 = 5;
    float pictureSwitchDelay = 5;
    float ScrollX = 0.5f;
    float ScrollY = 0.5f;

    DESIGNER_FIELDS(tvmat, image1, image2, timeLeftpic1, timeLeftpic2, pictureSwitchDelay, ScrollX, ScrollY)
};
