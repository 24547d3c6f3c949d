/*
 * Turns the mesh that UiSystem builds into GL draws, anew at each Draw. Draw fills the mesh, has
 * Prepare make the GL objects once there is something to show, uploads the geometry and lets
 * PlanRuns spread the mesh's batches over runs and texture units. It then binds each run's
 * textures, which Bind uploads when their pixels are out of date, and issues one indexed draw per
 * run. The unit a vertex reads from travels in a buffer of its own, so the mesh is built without
 * knowing about units.
 */
#include "engine/ui/UiRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aUnit;
out vec2 vUv;
out vec4 vColor;
flat out int vUnit;
void main() {
    vUv = aUv;
    vColor = aColor;
    vUnit = int(aUnit + 0.5);
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The array's length and the branches must agree with kTextureUnits. Neighbouring pixels may take
// different branches, where the implicit derivatives of a plain texture() are undefined, so the
// mip level comes from `dx` and `dy`. Over the white texture the product is the vertex colour
// alone.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTextures[4];
in vec2 vUv;
in vec4 vColor;
flat in int vUnit;
out vec4 fragColor;
void main() {
    // samplers in an array take constant indices only; the gradients are taken outside the branches
    vec2 dx = dFdx(vUv);
    vec2 dy = dFdy(vUv);
    vec4 texel;
    if (vUnit == 0) texel = textureGrad(uTextures[0], vUv, dx, dy);
    else if (vUnit == 1) texel = textureGrad(uTextures[1], vUv, dx, dy);
    else if (vUnit == 2) texel = textureGrad(uTextures[2], vUv, dx, dy);
    else texel = textureGrad(uTextures[3], vUv, dx, dy);
    fragColor = texel * vColor;
}
)";

/// GL takes offsets into the bound buffers as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// A shader that fails to compile is logged and returned all the same; linking with it then fails,
// and Prepare handles both cases in that one place.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(fmt::format("The interface shader does not compile: {}", log));
    }
    return shader;
}

}  // namespace

// Without a program there is nothing to free. After a failed link only the program exists; the
// other names are still 0, which the GL delete calls ignore.
UiRenderer::~UiRenderer() {
    if (!program) return;
    glDeleteProgram(program);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &unitBuffer);
    glDeleteTextures(1, &white);
}

// Makes the GL objects at the first call and returns at once afterwards. A failed link leaves
// `program` set as well as `failed`, so neither outcome is tried again.
bool UiRenderer::Prepare() {
    if (program || failed) return !failed;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // While attached, a shader is only marked for deletion; it goes with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        // one error, then no interface, rather than an error every frame
        Log::Error("The interface shader does not link; the interface will not show");
        failed = true;
        return false;
    }
    screenUniform = glGetUniformLocation(program, "uScreen");
    // glUniform1iv writes to the program in use, so this comes first. The sampler units never
    // change, so they are set just once.
    glUseProgram(program);
    const GLint textureUnits[kTextureUnits] = {0, 1, 2, 3};
    glUniform1iv(glGetUniformLocation(program, "uTextures"), kTextureUnits, textureUnits);

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array records this binding, which is why Draw uploads the indices after binding
    // the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offsetof(UiVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offsetof(UiVertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offsetof(UiVertex, color)));
    glGenBuffers(1, &unitBuffer);
    // An attribute keeps the buffer bound at its glVertexAttribPointer call, so the units need
    // their buffer bound here, after the three attributes read from `vertexBuffer`.
    glBindBuffer(GL_ARRAY_BUFFER, unitBuffer);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(float), BufferOffset(0));
    glBindVertexArray(0);

    const std::uint8_t pixel[] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps; with this single level the texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

// Expects the caller to have chosen the active unit, since an upload binds the texture there. Null
// stands for the white pixel, so untextured batches take the same path as the others.
std::uint32_t UiRenderer::Bind(const UiTexture* texture) {
    if (!texture) return white;
    if (!texture->glName) glGenTextures(1, &texture->glName);
    glBindTexture(GL_TEXTURE_2D, texture->glName);
    // `uploaded` starts at 0 and `revision` at 1, so the first use uploads. Later a change to
    // revision 2 uploads once more, and frames without a change skip it.
    if (texture->uploaded != texture->revision) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture->mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (texture->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        texture->uploaded = texture->revision;
    }
    return texture->glName;
}

// Batches with textures A, B, A, C, D, E that follow one another in the index buffer make two
// runs: the first holds A, B, C, D on units 0 to 3, with the second A sharing unit 0, and E opens
// the next. Batches are never reordered, because later ones must cover earlier ones.
void UiRenderer::PlanRuns() {
    runs.clear();
    units.assign(mesh.Vertices().size(), 0.0f);
    for (const UiMesh::Batch& batch : mesh.Batches()) {
        Run* run = runs.empty() ? nullptr : &runs.back();
        int unit = -1;
        // One glDrawElements reads a single unbroken range of indices, so a gap ends the run even
        // when its textures would fit.
        if (run && run->firstIndex + run->indexCount == batch.firstIndex) {
            const auto* found = std::find(run->textures, run->textures + run->used, batch.texture);
            if (found != run->textures + run->used) {
                unit = static_cast<int>(found - run->textures);
            } else if (run->used < kTextureUnits) {
                unit = run->used++;
                run->textures[unit] = batch.texture;
            }
        }
        if (unit < 0) {
            run = &runs.emplace_back();
            run->firstIndex = batch.firstIndex;
            run->textures[0] = batch.texture;
            run->used = 1;
            unit = 0;
        }
        run->indexCount += batch.indexCount;
        // A vertex holds one unit, that of the last batch that indexes it, so batches on different
        // units must not share vertices.
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            units[mesh.Indices()[i]] = static_cast<float>(unit);
        }
    }
}

void UiRenderer::Draw(Vec2 drawableSize) {
    drawCalls = 0;
    // a glyph atlas that starts over while the mesh is built leaves the earlier glyphs pointing at cleared pixels
    const int atlasResets = Service<GlyphAtlas>().Resets();
    mesh.Clear();
    Service<UiSystem>().BuildMesh(mesh);
    if (Service<GlyphAtlas>().Resets() != atlasResets) {
        mesh.Clear();
        Service<UiSystem>().BuildMesh(mesh);
    }
    // The order matters: with nothing to show, no GL object is made. `drawCalls` is already 0 by
    // then.
    if (mesh.Batches().empty() || !Prepare()) return;

    glViewport(0, 0, static_cast<GLsizei>(drawableSize.x), static_cast<GLsizei>(drawableSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour blends by straight alpha, while alpha has its own source factor of 1 so that an
    // opaque target stays opaque: alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the colour
    // factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glUseProgram(program);
    // the mesh is in the screen's pixels; the drawable may have more of them
    const Vec2 screen = Application::Current().ScreenSize();
    glUniform2f(screenUniform, screen.x, screen.y);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(UiVertex)),
                 mesh.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STREAM_DRAW);
    // Has to come before the upload below, which sends the `units` it fills.
    PlanRuns();
    glBindBuffer(GL_ARRAY_BUFFER, unitBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(units.size() * sizeof(float)), units.data(), GL_STREAM_DRAW);
    for (const Run& run : runs) {
        for (int unit = 0; unit < run.used; ++unit) {
            // Chosen before Bind runs, so that an upload binds into this run's slot and leaves the
            // slots already filled alone.
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D, Bind(run.textures[unit]));
        }
        // The offset is in bytes: a run starting at index 6 begins at 6 * 4 = 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(std::size_t{run.firstIndex} * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    // Depth writes, blending, the active unit and the vertex array are put back. The viewport, the
    // program and the disabled depth test, culling and scissor stay as set, so whatever draws next
    // must choose its own.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine
