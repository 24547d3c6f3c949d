/*
 * Owns the framebuffers a frame passes through and the small program that copies the result out.
 * Prepare must succeed first; then BindWorld, Resolve and Present follow in that order within a
 * frame. Without multisampling the world goes straight into the resolved target, and Resolve has
 * only to bind it. A GL context must be current for the whole life of the object, its destructor
 * included.
 */
#include "engine/render/gl/FrameTargets.h"

#include <algorithm>

#include "engine/render/gl/ShaderProgram.h"

namespace engine {

namespace {

// One triangle over the whole target, made from the vertex index alone.
constexpr std::string_view kCopyVertex = R"(
out vec2 vUv;
void main() {
    vUv = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";
constexpr std::string_view kCopyFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 oColour;
void main() { oColour = texture(uPicture, vUv); }
)";

/// A colour renderbuffer when `colour` is, or else a colour texture, with a depth renderbuffer.
bool Attach(GLuint framebuffer, GLuint colour, bool colourIsTexture, GLuint depth, int width, int height, int samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (colourIsTexture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default filter reads mipmaps, and with level 0 alone the texture would count as
        // incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    } else {
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

FrameTargets::FrameTargets() : copy(std::make_unique<ShaderProgram>("", kCopyVertex, kCopyFragment)) {
    glGenVertexArrays(1, &emptyVertexArray);
}

FrameTargets::~FrameTargets() {
    Release();
    glDeleteVertexArrays(1, &emptyVertexArray);
}

// Also clears up after a Prepare that failed halfway, so some names may still be 0; GL ignores
// those. Resetting the size and sample count makes the next Prepare build again instead of taking
// the old targets for ready.
void FrameTargets::Release() {
    if (multisampled) glDeleteFramebuffers(1, &multisampled);
    if (resolved) glDeleteFramebuffers(1, &resolved);
    glDeleteRenderbuffers(3, renderbuffers);
    if (resolvedColour) glDeleteTextures(1, &resolvedColour);
    multisampled = resolved = resolvedColour = 0;
    std::fill(std::begin(renderbuffers), std::end(renderbuffers), 0u);
    width = height = 0;
    samples = -1;
}

bool FrameTargets::Prepare(int wantedWidth, int wantedHeight, int wantedSamples) {
    if (wantedWidth == width && wantedHeight == height && wantedSamples == samples) return true;
    Release();
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    wantedSamples = std::clamp(wantedSamples, 0, int(most));
    glGenRenderbuffers(3, renderbuffers);
    glGenTextures(1, &resolvedColour);
    glGenFramebuffers(1, &resolved);
    // The resolved target is always built, with a depth buffer of its own because the world is
    // drawn into it directly when there are 0 samples.
    bool complete = Attach(resolved, resolvedColour, true, renderbuffers[0], wantedWidth, wantedHeight, 0);
    if (complete && wantedSamples > 0) {
        glGenFramebuffers(1, &multisampled);
        complete =
            Attach(multisampled, renderbuffers[1], false, renderbuffers[2], wantedWidth, wantedHeight, wantedSamples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    // Stored only after success, so a refused size is tried again at the next call.
    width = wantedWidth;
    height = wantedHeight;
    samples = wantedSamples;
    return true;
}

void FrameTargets::BindWorld() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? multisampled : resolved);
    glViewport(0, 0, width, height);
}

void FrameTargets::Resolve() const {
    if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        // Resolving samples needs equal rectangles on both sides. Only colour is copied: after
        // this the resolved depth buffer does not hold the world's depth.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glViewport(0, 0, width, height);
}

void FrameTargets::BindResolved() const {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glViewport(0, 0, width, height);
}

// Depth test, culling and blending are left off on return, and `framebuffer` stays bound. If the
// copy program is not valid, the target is bound but nothing is drawn.
void FrameTargets::Present(GLuint framebuffer, int targetWidth, int targetHeight) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, targetWidth, targetHeight);
    if (!copy->IsValid()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    copy->Use();
    copy->Set("uPicture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resolvedColour);
    // No attributes are needed, as the vertex shader reads only gl_VertexID.
    glBindVertexArray(emptyVertexArray);
    // Vertices 0, 1 and 2 get the texture coordinates (0, 0), (2, 0) and (0, 2), which land at
    // (-1, -1), (3, -1) and (-1, 3). The part inside the target covers it exactly, with
    // coordinates from 0 to 1.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
