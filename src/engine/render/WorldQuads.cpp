/*
 * Turns people, particles, sprites, glows and debug lines into vertices in reused buffers and
 * draws them blended over the picture. A draw method clears its buffer, fills it, sets its program
 * and blend mode, and draws; with nothing to draw or a program that is not valid it leaves without
 * touching GL state. Particles, sprites and glows share one quad buffer, which works because each
 * batch is drawn before the next one clears it. State is put back to fixed values, not to what the
 * caller had: blending off and, where they were changed, depth writes and culling on.
 */
#include "engine/render/WorldQuads.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DebugLines.h"
#include "engine/render/LightGlow.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Shaders.h"
#include "engine/render/WorldSprite.h"

namespace engine {

namespace {

/// Blob sizes follow the person: the radius from the width across the arms, the stretched one from the height.
constexpr float kBlobRadiusPerWidth = 0.4f;
constexpr float kBlobReachPerHeight = 0.85f;
constexpr float kStretchedWidth = 2.3f;
constexpr float kStretchedStrength = 0.8f;
constexpr float kRoundStrength = 0.7f;
/// Just over the floor, so that the blob wins the depth test against it.
constexpr float kBlobLift = 0.07f;

Vec4 Mix(const Color& from, const Color& to, float t) {
    return glm::mix(Vec4{from.r, from.g, from.b, from.a}, Vec4{to.r, to.g, to.b, to.a}, t);
}

// A rectangle lying flat on the floor, where a Vec2 holds world x and z. `along` must have length
// 1, since `side` is the same vector turned by a right angle and both are scaled by the sizes
// given.
void AddBlob(DynamicMesh& mesh, Vec2 centre, Vec2 along, float length, float width, float strength) {
    const Vec2 side{along.y, -along.x};
    const std::uint32_t first = mesh.NextVertex();
    const Vec2 corners[4] = {-along * length * 0.5f - side * width * 0.5f, -along * length * 0.5f + side * width * 0.5f,
                             along * length * 0.5f + side * width * 0.5f, along * length * 0.5f - side * width * 0.5f};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = centre + corners[i];
        mesh.Vertex({at.x, kBlobLift, at.y, uvs[i].x, uvs[i].y, strength});
    }
    mesh.Quad(first);
}

/// A quad facing the camera: corners go round from the bottom left; v runs down the picture.
void AddFacingQuad(DynamicMesh& mesh, const FrameView& view, Vec3 centre, Vec2 size, Vec4 colour, float fill) {
    const Vec3 right = view.right * size.x * 0.5f, up = view.up * size.y * 0.5f;
    const std::uint32_t first = mesh.NextVertex();
    // Seen from the camera this order is counter-clockwise, GL's default front face, so the quads
    // survive the culling that the particle, sprite and glow passes leave as it is.
    const Vec3 corners[4] = {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        mesh.Vertex({corners[i].x, corners[i].y, corners[i].z, colour.r, colour.g, colour.b, colour.a, uvs[i].x,
                     uvs[i].y, fill});
    }
    mesh.Quad(first);
}

}  // namespace

// The sizes given to each mesh must add up to the floats written for one vertex: 6 in AddBlob, 10
// in AddFacingQuad and 7 in DrawLines. Dots and sprites share their shaders and differ only by the
// TEXTURED define.
WorldQuads::WorldQuads()
    : blobProgram("", Shaders::kBlobVertex, Shaders::kBlobFragment),
      dotProgram("", Shaders::kQuadVertex, Shaders::kQuadFragment),
      spriteProgram("#define TEXTURED\n", Shaders::kQuadVertex, Shaders::kQuadFragment),
      lineProgram("", Shaders::kLineVertex, Shaders::kLineFragment),
      blobs({3, 3}),
      quads({3, 4, 3}),
      lines({3, 4}, GL_LINES) {}

void WorldQuads::DrawBlobs(const FrameView& view, const std::vector<ModelPass::Person>& people, RenderStats& stats) {
    if (people.empty() || !blobProgram.IsValid()) return;
    const Vec3 toSun = view.light.ToSun();
    // Length of a shadow for each unit of height, pointing towards the sun; the lower bound keeps
    // a sun at the horizon from dividing by zero.
    const Vec2 slant = Vec2{toSun.x, toSun.z} / std::max(toSun.y, 1e-3f);
    const Vec2 away = -Normalized(slant);
    blobs.Clear();
    for (const ModelPass::Person& person : people) {
        const float radius = person.width * kBlobRadiusPerWidth;
        const float reach = glm::length(slant) * person.height * kBlobReachPerHeight;
        const Vec2 feet{person.feet.x, person.feet.z};
        // Moved half the reach away from the sun, so the blob starts one radius behind the feet
        // and ends one radius past the reach. With width 0.5, height 1.8 and a slant of length 1,
        // the radius is 0.2 and the reach 1.53: the blob is 1.93 long, centred 0.765 from the
        // feet, and runs from -0.2 to 1.73.
        AddBlob(blobs, feet + away * reach * 0.5f, away, radius * 2 + reach, radius * kStretchedWidth,
                kStretchedStrength);
        AddBlob(blobs, feet, {0, 1}, radius * 2, radius * 2, kRoundStrength);
    }
    blobProgram.Use();
    blobProgram.Set("uViewProjection", view.viewProjection);
    blobProgram.Set("uTint", Vec3{view.light.blobTint.r, view.light.blobTint.g, view.light.blobTint.b});
    glEnable(GL_BLEND);
    // The result is the blob's colour times what is already there, so white leaves the floor as it
    // was and overlapping blobs darken it further.
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glDepthMask(GL_FALSE);
    // The blobs are drawn from both sides, so the winding of their corners does not matter.
    glDisable(GL_CULL_FACE);
    stats.Count(1, blobs.Draw());
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void WorldQuads::DrawParticles(const FrameView& view, const std::vector<ParticleEmitter*>& emitters,
                               RenderStats& stats) {
    quads.Clear();
    for (const ParticleEmitter* emitter : emitters) {
        for (const ParticleEmitter::Particle& particle : emitter->Particles()) {
            const float life = emitter->Life(particle);
            // Size and colour both run from start to end with life: from 0.2 to 1, a life of 0.25
            // gives 0.4.
            const float size = glm::mix(emitter->size.x, emitter->size.y, life);
            AddFacingQuad(quads, view, particle.position, Vec2{size}, Mix(emitter->colour, emitter->endColour, life),
                          1);
            ++stats.particles;
        }
    }
    // Checked after the loop, so the particles are counted in the stats even when the program
    // cannot draw them.
    if (quads.IsEmpty() || !dotProgram.IsValid()) return;
    dotProgram.Use();
    dotProgram.Set("uViewProjection", view.viewProjection);
    glEnable(GL_BLEND);
    // This blend expects colours already multiplied by their alpha. Depth writes are off so that a
    // quad's see-through edge does not hide what is drawn behind it later.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    stats.Count(1, quads.Draw());
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// An image made at run time wins over the picture. Each kind has its own cache, keyed by the
// shared object, and both make their textures with the same options. Null means the sprite has
// neither, and DrawSprites then leaves it out.
Texture* WorldQuads::TextureFor(const WorldSprite& sprite) {
    auto make = [](const RgbaImage& image) {
        return std::make_unique<Texture>(image, Texture::Options{.repeat = false, .mipmaps = true});
    };
    if (const auto& image = sprite.ShownImage()) return &images.Get(image, make);
    const std::shared_ptr<Picture>& picture = sprite.picture.Shared();
    if (!picture) return nullptr;
    return &pictures.Get(picture, [&make](const Picture& from) { return make(from.Image()); });
}

void WorldQuads::DrawSprites(const FrameView& view, const std::vector<const WorldSprite*>& sprites,
                             RenderStats& stats) {
    if (sprites.empty() || !spriteProgram.IsValid()) return;
    struct Placed {
        float distance;
        std::size_t order;
        Texture* texture;
        const WorldSprite* sprite;
    };
    std::vector<Placed> placed;
    for (const WorldSprite* sprite : sprites) {
        if (Texture* texture = TextureFor(*sprite)) {
            placed.push_back({glm::distance(sprite->Position(), view.eye), placed.size(), texture, sprite});
        }
    }
    // Farthest first, since blending needs what lies behind to be there already. std::sort does
    // not keep equal elements in order, so ties fall back to the order of arrival; otherwise
    // sprites at the same distance could swap from frame to frame.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    spriteProgram.Use();
    spriteProgram.Set("uViewProjection", view.viewProjection);
    spriteProgram.Set("uTexture", 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Only neighbours in the sorted order are joined: textures A, A, B, A take three draws.
    // Joining the last A with the first two would draw it before the B that lies behind it. The
    // inner loop moves `at` past the run, and takes at least one sprite, so the outer loop ends.
    for (std::size_t at = 0; at < placed.size();) {
        quads.Clear();
        Texture* texture = placed[at].texture;
        for (; at < placed.size() && placed[at].texture == texture; ++at) {
            const WorldSprite& sprite = *placed[at].sprite;
            const Color& colour = sprite.colour;
            AddFacingQuad(quads, view, sprite.Position(), sprite.size, {colour.r, colour.g, colour.b, colour.a},
                          Clamp01(sprite.fill));
        }
        texture->Bind(0);
        stats.Count(1, quads.Draw());
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Adding gives the same sum in whatever order the glows come, so unlike sprites they need no
// sorting and go out in one draw. The blend does not weigh the colour by alpha.
void WorldQuads::DrawGlows(const FrameView& view, const std::vector<const LightGlow*>& glows, RenderStats& stats) {
    if (glows.empty() || !dotProgram.IsValid()) return;
    quads.Clear();
    for (const LightGlow* glow : glows) {
        const Color& c = glow->colour;
        AddFacingQuad(quads, view, glow->Position(), glow->size, {c.r, c.g, c.b, c.a}, 1);
    }
    dotProgram.Use();
    dotProgram.Set("uViewProjection", view.viewProjection);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glDepthMask(GL_FALSE);
    stats.Count(1, quads.Draw());
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void WorldQuads::DrawLines(const FrameView& view, const DebugLines& debug, RenderStats& stats) {
    if (debug.Lines().empty() || !lineProgram.IsValid()) return;
    lines.Clear();
    for (const DebugLines::Line& line : debug.Lines()) {
        // Taken before the two ends are added, so the pair of indices names exactly these
        // vertices.
        const std::uint32_t first = lines.NextVertex();
        const Color& c = line.colour;
        lines.Vertex({line.from.x, line.from.y, line.from.z, c.r, c.g, c.b, c.a});
        lines.Vertex({line.to.x, line.to.y, line.to.z, c.r, c.g, c.b, c.a});
        lines.Index({first, first + 1});
    }
    lineProgram.Use();
    lineProgram.Set("uViewProjection", view.viewProjection);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    lines.Draw();
    // Lines are not triangles: they count as draws only.
    stats.Count(1, 0);
    glDisable(GL_BLEND);
}

}  // namespace engine
