#pragma once

// The one place the OpenGL ES 3.0 API comes from, so that nothing else in the engine names the header.
#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

/// GL takes offsets into the bound buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace engine
