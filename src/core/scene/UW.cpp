/*
 * One timer picks the picture: above zero image1 scrolls with the clock, below zero image2 stands
 * still.
 */
#include "core/scene/UW.h"

void UW::OnFixedStep() {
    if (!tvmat) return;
    SharedMaterial& material = *tvmat;
    timeLeftpic1 -= engine::Time::Delta();
    if (timeLeftpic1 < 0) {
        material.mainTexture = image2;
        material.mainTextureOffset = engine::Vec2{0};
    } else if (timeLeftpic1 > 0) {
        const float now = static_cast<float>(engine::Time::Now());
        material.mainTexture = image1;
        material.mainTextureOffset = {now * ScrollX, now * ScrollY};
    }
    // With the defaults the timer runs from 5 to just under -5, then starts again at 5.
    if (timeLeftpic1 < -timeLeftpic2) timeLeftpic1 = pictureSwitchDelay;
}
