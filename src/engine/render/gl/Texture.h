#pragma once

#include "engine/render/RgbaImage.h"
#include "engine/render/gl/Gl.h"

namespace engine {

/// A 2D texture of 8-bit RGBA, mipmapped when it repeats across surfaces.
class Texture {
public:
    struct Options {
        bool repeat = true;
        bool mipmaps = true;
    };
    Texture(const RgbaImage& image, Options options);
    /// Empty, for pixels that follow with Update.
    Texture(int width, int height, Options options);
    Texture(const Texture&) = delete;
    ~Texture();

    /// Replaces a block of texels; `pixels` holds only that block, row after row.
    void Update(int x, int y, int width, int height, const std::uint8_t* pixels);
    void Bind(int unit) const;

private:
    void Make(int width, int height, const void* pixels);

    GLuint name = 0;
    Options options;
};

}  // namespace engine
