/*
 * Walks a model file's parts and shapes and hands each primitive to the MeshBuilder with the
 * matrix that carries it into the current part. An entry with `use` makes ReadFile run again on
 * another file, with the placements multiplied on the way down. `reading` holds the chain of open
 * files to stop endless recursion, and the builder's Finish runs once, after the top file is done.
 */
#include "engine/render/mesh/ModelReader.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/render/mesh/shapes/Box.h"
#include "engine/render/mesh/shapes/Capsule.h"
#include "engine/render/mesh/shapes/Cone.h"
#include "engine/render/mesh/shapes/Cylinder.h"
#include "engine/render/mesh/shapes/Extrusion.h"
#include "engine/render/mesh/shapes/Lathe.h"
#include "engine/render/mesh/shapes/Sphere.h"
#include "engine/render/mesh/shapes/Torus.h"

namespace engine {

namespace {

using ShapeReader = std::unique_ptr<Primitive> (*)(const Node& node);

template <class Shape>
std::unique_ptr<Primitive> ReadShape(const Node& node) {
    auto shape = std::make_unique<Shape>();
    ReadFields(*shape, node, nullptr, "type");
    return shape;
}

// `type` has to match a name here exactly. A new shape needs a row in this table and a place in
// the message in ReadShapes.
constexpr std::pair<std::string_view, ShapeReader> kShapes[] = {
    {"Box", &ReadShape<shapes::Box>},         {"Sphere", &ReadShape<shapes::Sphere>},
    {"Capsule", &ReadShape<shapes::Capsule>}, {"Cylinder", &ReadShape<shapes::Cylinder>},
    {"Cone", &ReadShape<shapes::Cone>},       {"Torus", &ReadShape<shapes::Torus>},
    {"Lathe", &ReadShape<shapes::Lathe>},     {"Extrusion", &ReadShape<shapes::Extrusion>},
};

// The product scales first, then turns, then moves: with `at` (1, 0, 0) and `scale` 2 on each
// axis, the point (1, 0, 0) lands at (3, 0, 0).
Mat4 PlacementOf(const Node& entry) {
    Mat4 placement{1};
    if (const Node* at = entry.Find("at")) placement = glm::translate(placement, ReadValue<Vec3>(*at));
    if (const Node* turn = entry.Find("turn")) placement *= glm::mat4_cast(Turn::FromData(*turn).Rotation());
    if (const Node* scale = entry.Find("scale")) {
        const Vec3 factors = ReadValue<Vec3>(*scale);
        // A zero would flatten the shape and leave a matrix with no inverse, which MeshBuilder
        // needs for the normals. Negative factors are allowed and mirror.
        if (factors.x == 0 || factors.y == 0 || factors.z == 0) scale->Fail("no component may be 0");
        placement = glm::scale(placement, factors);
    }
    return placement;
}

}  // namespace

Model ModelReader::Read(const std::filesystem::path& file) {
    ModelReader reader;
    const Node root = reader.ReadFile(file, Mat4{1}, true);
    // Both flags count as false when absent. They come from the top file alone, as Use drops the
    // root of the files it reads.
    const Node* outline = root.Find("outline");
    const Node* person = root.Find("person");
    return reader.builder.Finish(outline && outline->Bool(), person && person->Bool());
}

Node ModelReader::ReadFile(const std::filesystem::path& file, const Mat4& placement, bool top) {
    const Node root = Node::Load(file);
    root.AllowOnly({"outline", "person", "parts"});
    // The canonical form lets two spellings of one path compare equal.
    reading.push_back(std::filesystem::weakly_canonical(file));
    for (const Node& part : root["parts"].Entries()) {
        Vec3 pivot{0};
        // A part is either the list of shapes itself or a map that holds `shapes` and perhaps a
        // `pivot`.
        const Node* shapes = &part;
        if (part.IsMap()) {
            part.AllowOnly({"pivot", "shapes"});
            if (const Node* at = part.Find("pivot")) pivot = ReadValue<Vec3>(*at);
            shapes = &part["shapes"];
        }
        if (top) {
            builder.BeginPart(part.Key(), pivot);
            ReadShapes(*shapes, placement);
        } else {
            // A used file's parts have no pivot of their own in the result, so it goes into the
            // matrix instead. At the top, Finish adds it.
            ReadShapes(*shapes, glm::translate(placement, pivot));
        }
    }
    // Only files still open count as a loop, so one model may be used several times side by side.
    reading.pop_back();
    return root;
}

void ModelReader::ReadShapes(const Node& shapes, const Mat4& placement) {
    for (const Node& entry : shapes.Items()) {
        if (entry.Find("use")) {
            Use(entry, placement);
            continue;
        }
        const Node* type = entry.Find("type");
        // The lines below rely on Fail not returning, as they read through `type` and `known`.
        if (!type) entry.Fail("needs a shape `type`, or a model to `use`");
        const auto known = std::find_if(std::begin(kShapes), std::end(kShapes),
                                        [&](const auto& shape) { return shape.first == type->Text(); });
        if (known == std::end(kShapes)) {
            type->Fail("is no shape: Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe or Extrusion");
        }
        builder.Add(*known->second(entry), placement);
    }
}

void ModelReader::Use(const Node& entry, const Mat4& placement) {
    entry.AllowOnly({"use", "at", "turn", "scale"});
    const Node& address = entry["use"];
    AssetFiles::CheckAddress(Model::kFolder, address);
    const auto file = AssetFiles::Locate(Model::kFolder, address.Text());
    if (std::find(reading.begin(), reading.end(), std::filesystem::weakly_canonical(file)) != reading.end()) {
        address.Fail("leads back to a model that uses it");
    }
    // The user's placement stands on the left, so the entry's own applies first and nested uses
    // add up from the inside out.
    ReadFile(file, placement * PlacementOf(entry), false);
}

}  // namespace engine
