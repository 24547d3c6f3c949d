#pragma once

#include <vector>

#include "engine/render/FrameView.h"
#include "engine/render/ModelPass.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/DynamicMesh.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine {

class DebugLines;
class LightGlow;
class ParticleEmitter;
class WorldSprite;

/// What is drawn as flat pieces over the models: soft blobs under people, particles, camera-facing sprites and debug
/// lines. Each kind is gathered into one buffer a frame, and sprites into one draw for each picture in turn.
class WorldQuads {
public:
    WorldQuads();

    /// Two blobs under each person, multiplied into the floor: a round one at the feet and one stretched away from
    /// the sun.
    void DrawBlobs(const FrameView& view, const std::vector<ModelPass::Person>& people, RenderStats& stats);
    void DrawParticles(const FrameView& view, const std::vector<ParticleEmitter*>& emitters, RenderStats& stats);
    /// Back to front; a run of sprites that share a picture is one draw.
    void DrawSprites(const FrameView& view, const std::vector<const WorldSprite*>& sprites, RenderStats& stats);
    /// Added to what lies behind, last of all.
    void DrawGlows(const FrameView& view, const std::vector<const LightGlow*>& glows, RenderStats& stats);
    void DrawLines(const FrameView& view, const DebugLines& lines, RenderStats& stats);

private:
    Texture* TextureFor(const WorldSprite& sprite);

    ShaderProgram blobProgram;
    ShaderProgram dotProgram;
    ShaderProgram spriteProgram;
    ShaderProgram lineProgram;
    DynamicMesh blobs;
    DynamicMesh quads;
    DynamicMesh lines;
    UploadCache<Picture, Texture> pictures;
    UploadCache<const RgbaImage, Texture> images;
};

}  // namespace engine
