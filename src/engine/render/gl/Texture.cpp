#include "engine/render/gl/Texture.h"

namespace engine {

namespace {
/// Uploads bind on the unit of material pictures, which every textured draw binds again, so that the shadow maps and
/// the instance matrices on the other units stay bound in the middle of a pass.
void BindForUpload(GLuint name) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
}
}  // namespace

Texture::Texture(const RgbaImage& image, Options options) : options(options) {
    Make(image.width, image.height, image.pixels.data());
}

Texture::Texture(int width, int height, Options options) : options(options) { Make(width, height, nullptr); }

void Texture::Make(int width, int height, const void* pixels) {
    glGenTextures(1, &name);
    BindForUpload(name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Texture::~Texture() { glDeleteTextures(1, &name); }

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* pixels) {
    if (width <= 0 || height <= 0) return;
    BindForUpload(name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, name);
}

}  // namespace engine
