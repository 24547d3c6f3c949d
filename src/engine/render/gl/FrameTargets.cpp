#include "engine/render/gl/FrameTargets.h"

#include <algorithm>

namespace engine {

namespace {

bool Attach(GLuint framebuffer, GLuint colour, GLuint depth, int width, int height, int samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

FrameTargets::~FrameTargets() { Release(); }

void FrameTargets::Release() {
    if (multisampled) glDeleteFramebuffers(1, &multisampled);
    if (resolved) glDeleteFramebuffers(1, &resolved);
    glDeleteRenderbuffers(4, renderbuffers);
    multisampled = resolved = 0;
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
    glGenRenderbuffers(4, renderbuffers);
    glGenFramebuffers(1, &resolved);
    bool complete = Attach(resolved, renderbuffers[0], renderbuffers[1], wantedWidth, wantedHeight, 0);
    if (complete && wantedSamples > 0) {
        glGenFramebuffers(1, &multisampled);
        complete = Attach(multisampled, renderbuffers[2], renderbuffers[3], wantedWidth, wantedHeight, wantedSamples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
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
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glViewport(0, 0, width, height);
}

void FrameTargets::Present(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace engine
