#pragma once

#include "engine/render/gl/Gl.h"

namespace engine {

/// Where a frame is drawn: a multisampled colour and depth target for the world, resolved into a plain one that the
/// interface is drawn over and that can be read back. Remade when the size or the sample count changes.
class FrameTargets {
public:
    FrameTargets() = default;
    FrameTargets(const FrameTargets&) = delete;
    ~FrameTargets();

    /// 0 samples draws the world straight into the resolved target. Returns false when the driver refuses the size.
    bool Prepare(int width, int height, int samples);
    void BindWorld() const;
    /// Copies the world into the resolved target and binds that, for the interface.
    void Resolve() const;
    /// Copies the resolved picture into `framebuffer` at the same size.
    void Present(GLuint framebuffer) const;
    GLuint Resolved() const { return resolved; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    void Release();

    GLuint multisampled = 0;
    GLuint resolved = 0;
    GLuint renderbuffers[4] = {};
    int width = 0;
    int height = 0;
    int samples = -1;
};

}  // namespace engine
