#pragma once

#include <memory>

#include "engine/render/gl/Gl.h"

namespace engine {

/// Where a frame is drawn: a multisampled colour and depth target for the world, resolved into a plain one that the
/// interface is drawn over and that can be read back. Remade when the size or the sample count changes.
class ShaderProgram;

class FrameTargets {
public:
    FrameTargets();
    FrameTargets(const FrameTargets&) = delete;
    ~FrameTargets();

    /// 0 samples draws the world straight into the resolved target. Returns false when the driver refuses the size.
    bool Prepare(int width, int height, int samples);
    void BindWorld() const;
    /// Copies the world into the resolved target and binds that, for the interface.
    void Resolve() const;
    void BindResolved() const;
    /// Draws the resolved picture over all of `framebuffer`, which may itself be multisampled (a blit into one is not
    /// allowed), at `width` x `height`.
    void Present(GLuint framebuffer, int width, int height) const;
    GLuint Resolved() const { return resolved; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    void Release();

    GLuint multisampled = 0;
    GLuint resolved = 0;
    /// The resolved colour is a texture, for Present; the rest are renderbuffers.
    GLuint resolvedColour = 0;
    GLuint renderbuffers[3] = {};
    GLuint emptyVertexArray = 0;
    std::unique_ptr<ShaderProgram> copy;
    int width = 0;
    int height = 0;
    int samples = -1;
};

}  // namespace engine
