/*
 * Hands one picture's camera, light, shadow placement and dark rooms to a shader program as
 * uniforms.
 */
#include "engine/render/FrameView.h"

#include <algorithm>

#include "engine/render/HeightMap.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine {

namespace {
/// The shader's room for dark rectangles; more rooms out at once keep their light.
constexpr int kMostDarkRooms = 8;

Vec3 Rgb(const Color& colour) { return {colour.r, colour.g, colour.b}; }
}  // namespace

void FrameView::Apply(ShaderProgram& program) const {
    program.Use();
    program.Set("uViewProjection", viewProjection);
    program.Set("uEye", eye);
    program.Set("uToSun", light.ToSun());
    program.Set("uSun", light.sun);
    program.Set("uSky", light.sky);
    program.Set("uGround", light.ground);
    program.Set("uTowardsViewer", -ahead);
    program.Set("uShadowCorner", light.shadowCorner);
    // Taken from the map's own constant, so that the shader's scale follows the bake.
    program.Set("uShadowSize", HeightMap::kCover);
    program.Set("uFade", Rgb(light.fade));
    program.Set("uFadeSteps", Vec3{light.fadeStart, light.fadeRate, light.fadeMost});
    program.Set("uFocus", focus);
    program.Set("uAhead", ahead);
    // Count and copy share this limit, so 11 rooms send the first 8.
    const int rooms = std::min(int(darkRooms.size()), kMostDarkRooms);
    program.Set("uDarkCount", rooms);
    program.SetArray("uDark", darkRooms.data(), rooms);
    // Samplers take texture unit numbers, not texture names; the draw needs its textures bound to
    // units 0 to 3.
    program.Set("uTexture", 0);
    program.Set("uShadowMap", 1);
    program.Set("uContactMap", 2);
    program.Set("uMatrices", 3);
}

}  // namespace engine
