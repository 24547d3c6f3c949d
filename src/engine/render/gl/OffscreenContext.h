#pragma once

#include <memory>
#include <string>

namespace engine {

/// An OpenGL ES 3.0 context with no window, for tests, screenshots and tools: it draws into the renderer's own
/// framebuffers only. Current on the calling thread from creation until it is destroyed.
class OffscreenContext {
public:
    /// Null when this machine cannot make one; `why` then says what failed.
    static std::unique_ptr<OffscreenContext> Create(std::string* why = nullptr);
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    OffscreenContext() = default;

    void* display = nullptr;
    void* context = nullptr;
    void* surface = nullptr;
};

}  // namespace engine
