#pragma once

#include <string_view>

namespace engine::Shaders {

/// Matrices per row of the instance texture; each takes four texels.
inline constexpr int kMatricesPerRow = 256;

/// Models: the lit look, the outline behind people and what they carry. Switched by PERSON, TEXTURED, FLAT, OUTLINE.
extern const std::string_view kModelVertex;
extern const std::string_view kModelFragment;
/// Soft shadows laid on the floor under people, multiplied into what is there.
extern const std::string_view kBlobVertex;
extern const std::string_view kBlobFragment;
/// Camera-facing quads in world space: particles, sprites and radial fills. TEXTURED samples a picture; without it a
/// quad is a soft round dot.
extern const std::string_view kQuadVertex;
extern const std::string_view kQuadFragment;
/// Plain coloured lines, for debugging.
extern const std::string_view kLineVertex;
extern const std::string_view kLineFragment;

}  // namespace engine::Shaders
