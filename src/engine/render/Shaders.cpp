/*
 * Holds the GLSL for models, blobs, quads and lines, in vertex and fragment pairs whose out and in
 * variables must match. The sources carry no version line, so whoever compiles them puts it in
 * front, along with the defines that choose a variant: OUTLINE, TEXTURED, FLAT or PERSON. The
 * model vertex shader fetches each instance's matrix from a texture, four texels a matrix and 256
 * matrices a row: matrix 300 lies in row 1 from texel 44 * 4 = 176.
 */
#include "engine/render/Shaders.h"

namespace engine::Shaders {

// Attribute locations follow GpuModel's vertex layout.
const std::string_view kModelVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aGloss;

uniform highp sampler2D uMatrices;
uniform int uFirstMatrix;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;

out vec3 vPosition;
out vec3 vNormal;
out vec4 vColour;
out vec2 vUv;
out float vGloss;

const int kMatricesPerRow = 256;
// The outline is the back faces pushed out along the normal and away from the eye.
const float kOutlinePush = 0.055;
const float kOutlineBack = 0.16;

mat4 InstanceMatrix() {
    int index = uFirstMatrix + gl_InstanceID;
    ivec2 at = ivec2((index % kMatricesPerRow) * 4, index / kMatricesPerRow);
    return mat4(texelFetch(uMatrices, at, 0), texelFetch(uMatrices, at + ivec2(1, 0), 0),
                texelFetch(uMatrices, at + ivec2(2, 0), 0), texelFetch(uMatrices, at + ivec2(3, 0), 0));
}

void main() {
    mat4 model = InstanceMatrix();
    vec4 world = model * vec4(aPosition, 1.0);
    vNormal = mat3(model) * aNormal;
#ifdef OUTLINE
    world.xyz += normalize(vNormal) * kOutlinePush;
    world.xyz += normalize(world.xyz - uEye) * kOutlineBack;
#endif
    vPosition = world.xyz;
    vColour = aColour;
    vUv = aUv * uUvScale + uUvOffset;
    vGloss = aGloss;
    gl_Position = uViewProjection * world;
}
)";

const std::string_view kModelFragment = R"(
in vec3 vPosition;
in vec3 vNormal;
in vec4 vColour;
in vec2 vUv;
in float vGloss;

uniform sampler2D uTexture;
uniform sampler2D uShadowMap;
uniform sampler2D uContactMap;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uTowardsViewer;
uniform vec2 uShadowCorner;
uniform float uShadowSize;
uniform vec4 uDark[8];
uniform int uDarkCount;
uniform vec3 uFade;
uniform vec3 uFadeSteps;
uniform vec3 uFocus;
uniform vec3 uAhead;
uniform float uAlphaCut;

out vec4 oColour;

// The baked maps hold four height slices, read as heights 0, 1.1, 2.2 and 3.3.
const float kSliceHeight = 1.1;
const float kFloorTop = 0.3;
const float kShadowLift = 0.28;
const float kContactReach = 0.6;
const float kContactShare = 0.6;
const float kFootContactHeight = 0.9;
const float kKeyBias = 0.2;
const vec3 kContactTint = vec3(0.62, 0.58, 0.72);
const float kShadeRichness = 0.3;
const vec3 kRim = vec3(0.9, 0.9, 1.0);
const float kGlossShine = 0.6;
const vec3 kNightTint = vec3(0.42, 0.52, 0.78);
const vec3 kNightLift = vec3(0.02, 0.03, 0.13);
const float kNightGrey = 0.2;
const float kNightEdge = 20.0;
const float kNightTop = 3.05;
const vec3 kInk = vec3(0.30, 0.18, 0.42);
#ifdef PERSON
const float kFootContact = 0.3;
const float kRimStrength = 0.22;
const float kNightShare = 0.3;
const vec3 kFaceLight = vec3(0.10, 0.09, 0.05);
#else
const float kFootContact = 0.5;
const float kRimStrength = 0.08;
const float kNightShare = 1.0;
#endif

vec2 MapPoint(vec2 ground) { return (ground - uShadowCorner) / uShadowSize; }

void main() {
#ifdef OUTLINE
    oColour = vec4(mix(vColour.rgb * vColour.rgb * 0.75, kInk, 0.5), 1.0);
#else
    vec4 albedo = vColour;
#ifdef TEXTURED
    albedo *= texture(uTexture, vUv);
#endif
    if (albedo.a <= uAlphaCut) discard;
    // Thin things read the floor's own map, but only where they lie on the floor: a bill on a desk is lit as a model.
#ifdef FLAT
    bool onFloor = vPosition.y < kFloorTop;
#else
    bool onFloor = false;
#endif
    vec3 n;
    float shadow;
    float contact;
    if (onFloor) {
        n = vec3(0.0, 1.0, 0.0);
        shadow = texture(uShadowMap, MapPoint(vPosition.xz)).r;
        contact = texture(uContactMap, MapPoint(vPosition.xz)).r;
    } else {
        n = normalize(vNormal);
        vec3 lifted = vPosition + n * kShadowLift;
        vec4 slices = max(1.0 - abs(clamp(vPosition.y / kSliceHeight, 0.0, 4.0) - vec4(0.0, 1.0, 2.0, 3.0)), 0.0);
        shadow = dot(slices, texture(uShadowMap, MapPoint(lifted.xz - uToSun.xz / uToSun.y * lifted.y)));
        contact = (1.0 - smoothstep(0.0, kFootContactHeight, vPosition.y)) * kFootContact * (1.0 - max(n.y, 0.0));
#ifdef PERSON
        shadow *= 0.5;
#else
        contact += dot(slices, texture(uContactMap, MapPoint(vPosition.xz + n.xz * kContactReach))) * kContactShare;
#endif
    }
    float key = clamp(dot(n, uToSun) + kKeyBias, 0.0, 1.0) * (1.0 - shadow);
    vec3 light = mix(uGround, uSky, n.y * 0.5 + 0.5) + uSun * key;
#ifdef PERSON
    light += kFaceLight * max(dot(n, uTowardsViewer), 0.0) * (1.0 - 0.6 * key);
#endif
    light *= mix(vec3(1.0), kContactTint, min(contact, 1.0));
    vec3 hue = albedo.rgb / max(max(albedo.r, albedo.g), max(albedo.b, 0.01));
    vec3 c = albedo.rgb * light * mix(vec3(1.0), hue, kShadeRichness * (1.0 - key));
#ifndef TEXTURED
    vec3 v = normalize(uEye - vPosition);
    float edge = 1.0 - max(dot(n, v), 0.0);
    float highlight = pow(max(dot(n, normalize(v + uToSun)), 0.0), 32.0);
    c += highlight * vGloss * kGlossShine * (1.0 - shadow) + edge * edge * edge * kRim * kRimStrength;
#endif
    float night = 0.0;
    for (int i = 0; i < uDarkCount; ++i) {
        vec2 inside = min(vPosition.xz - uDark[i].xy, uDark[i].zw - vPosition.xz);
        night = max(night, clamp(min(inside.x, inside.y) * kNightEdge, 0.0, 1.0));
    }
    night *= step(vPosition.y, kNightTop) * kNightShare;
    float grey = dot(c, vec3(0.3, 0.55, 0.15));
    c = mix(c, mix(c, vec3(grey), kNightGrey) * kNightTint + kNightLift, night);
    float ahead = dot(vPosition - uFocus, uAhead);
    c = mix(c, uFade, clamp((ahead - uFadeSteps.x) * uFadeSteps.y, 0.0, uFadeSteps.z));
    oColour = vec4(c * albedo.a, albedo.a);
#endif
}
)";

// Positions arrive in world space, so there is no model matrix. The third part of aUvAndStrength
// carries the blob's strength to the fragment shader.
const std::string_view kBlobVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aUvAndStrength;
uniform mat4 uViewProjection;
out vec3 vUvAndStrength;
void main() {
    vUvAndStrength = aUvAndStrength;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The result is a factor to multiply the ground by: white leaves it as it is, and the tint colours
// it. Blending that lays it over the ground instead would show white corners. The blob is full up
// to 0.35 of its radius and gone at 1; a strength of 0.5 takes the centre halfway from white to
// the tint.
const std::string_view kBlobFragment = R"(
in vec3 vUvAndStrength;
uniform vec3 uTint;
out vec4 oColour;
void main() {
    float fromCentre = length(vUvAndStrength.xy * 2.0 - 1.0);
    float cover = 1.0 - smoothstep(0.35, 1.0, fromCentre);
    oColour = vec4(mix(vec3(1.0), uTint, cover * vUvAndStrength.z), 1.0);
}
)";

// Corners arrive in world space here too. The third part of aUvAndFill is the share of a turn to
// show, which only the TEXTURED variant reads; 1 shows the whole picture.
const std::string_view kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec3 aUvAndFill;
uniform mat4 uViewProjection;
out vec4 vColour;
out vec3 vUvAndFill;
void main() {
    vColour = aColour;
    vUvAndFill = aUvAndFill;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const std::string_view kQuadFragment = R"(
in vec4 vColour;
in vec3 vUvAndFill;
uniform sampler2D uTexture;
out vec4 oColour;
const float kTurn = 6.2831853;
void main() {
    vec2 uv = vUvAndFill.xy;
    vec4 colour = vColour;
#ifdef TEXTURED
    colour *= texture(uTexture, uv);
    // A radial fill shows the part of the turn, clockwise from the top, that its amount covers.
    vec2 fromCentre = uv - 0.5;
    float turned = fract(atan(fromCentre.x, -fromCentre.y) / kTurn + 1.0);
    if (turned > vUvAndFill.z) discard;
#else
    colour.a *= 1.0 - smoothstep(0.55, 1.0, length(uv * 2.0 - 1.0));
#endif
    if (colour.a <= 0.004) discard;
    oColour = vec4(colour.rgb * colour.a, colour.a);
}
)";

// Each end of a line brings its own world position and colour, and the colour is interpolated
// between them.
const std::string_view kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
uniform mat4 uViewProjection;
out vec4 vColour;
void main() {
    vColour = aColour;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Multiplies by alpha, as the quads and models do, so that the same blending suits them: red at
// alpha 0.5 leaves as (0.5, 0, 0, 0.5).
const std::string_view kLineFragment = R"(
in vec4 vColour;
out vec4 oColour;
void main() { oColour = vec4(vColour.rgb * vColour.a, vColour.a); }
)";

}  // namespace engine::Shaders
