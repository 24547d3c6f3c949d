/*
 * Builds a primitive's placement matrix and reports bad values at the field that holds them;
 * shapes call Validate here first, then Require for their own fields.
 */
#include "engine/render/mesh/Primitive.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Turn Turn::FromData(const Node& node) {
    if (node.IsScalar()) return {Vec3{0, node.Float(), 0}};
    return {node.AsVec3()};
}

Mat4 Primitive::Placement() const {
    // Read right to left: scale, then turn, then move, so `scale` follows the shape's own axes and
    // leaves `at` alone.
    return glm::scale(glm::translate(Mat4{1}, at) * glm::mat4_cast(turn.Rotation()), scale);
}

void Primitive::Validate(const Node& source) const {
    Require(source, "scale", scale.x != 0 && scale.y != 0 && scale.z != 0, "no component may be 0");
}

void Primitive::Require(const Node& source, std::string_view key, bool holds, std::string_view problem) {
    if (holds) return;
    const Node* field = source.Find(key);
    (field ? *field : source).Fail(problem);
}

}  // namespace engine
