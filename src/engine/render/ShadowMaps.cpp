/*
 * Turns the triangles of the fixed models into two height maps and copies the texels that changed
 * into two textures. Bake collects the corners once, feeds both maps, and uploads the rectangle
 * each map returns; Bind then puts the textures on their units. The sun and corner of the last
 * bake are kept, because a map is built for one slant and one corner and has to be made anew when
 * either differs.
 */
#include "engine/render/ShadowMaps.h"

#include "engine/Engine.h"
#include "engine/render/ShownMatrix.h"

namespace engine {

namespace {

constexpr Texture::Options kMapOptions{.repeat = false, .mipmaps = false};
constexpr int kShadowBlur = 1;
constexpr int kContactBlur = 4;
/// Contact darkness leaves out what stands higher than this, such as tree crowns.
constexpr float kContactTop = 3.3f;

bool IsFixed(const Model& model) { return !model.person && !model.outline; }

// Three corners in a row make a triangle, already in world space. The part's own index range is
// walked, so a view that shows one part adds only that part.
std::vector<Vec3> FixedTriangles(const std::vector<const ModelView*>& models) {
    std::vector<Vec3> corners;
    for (const ModelView* view : models) {
        const Model& model = *view->GetModel();
        if (!IsFixed(model)) continue;
        const Mat4 matrix = ShownMatrix(*view);
        for (const Model::Section& section : view->Sections()) {
            for (int i = section.firstIndex; i < section.firstIndex + section.indexCount; ++i) {
                const Vec3& local = model.Vertices()[model.Indices()[std::size_t(i)]].position;
                corners.push_back(Vec3{matrix * Vec4{local, 1}});
            }
        }
    }
    return corners;
}

void Upload(Texture& texture, const HeightMap& map, const HeightMap::Rect& rect) {
    const int width = rect.x1 - rect.x0, height = rect.y1 - rect.y0;
    std::vector<std::uint8_t> block(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // Rows of the map are kSide texels of four bytes. A block from x0 = 10, y0 = 2 starts at
        // byte (2 * kSide + 10) * 4, and its rows are packed tightly for Update.
        const auto from = map.Pixels().begin() + (std::ptrdiff_t(y + rect.y0) * HeightMap::kSide + rect.x0) * 4;
        std::copy(from, from + std::ptrdiff_t(width) * 4, block.begin() + std::ptrdiff_t(y) * width * 4);
    }
    texture.Update(rect.x0, rect.y0, width, height, block.data());
}

}  // namespace

ShadowMaps::ShadowMaps()
    : shadowTexture(HeightMap::kSide, HeightMap::kSide, kMapOptions),
      contactTexture(HeightMap::kSide, HeightMap::kSide, kMapOptions) {}

void ShadowMaps::Bake(const std::vector<const ModelView*>& models, const LightSettings& light,
                      std::optional<Bounds> area) {
    const Vec3 toSun = light.ToSun();
    if (!shadow || toSun != bakedSun || light.shadowCorner != bakedCorner) {
        // Sideways shift for each unit of height: a sun at (0.6, 0.8, 0) gives (0.75, 0). The
        // lower bound on y avoids a division by zero when the sun is at the horizon.
        const Vec2 slant = Vec2{toSun.x, toSun.z} / std::max(toSun.y, 1e-3f);
        shadow = std::make_unique<HeightMap>(HeightMap::Settings{slant, kShadowBlur}, light.shadowCorner);
        contact =
            std::make_unique<HeightMap>(HeightMap::Settings{Vec2{0}, kContactBlur, kContactTop}, light.shadowCorner);
        bakedSun = toSun;
        bakedCorner = light.shadowCorner;
        // The new maps hold nothing yet, so baking only a patch would leave the rest of them
        // empty.
        area.reset();
    }
    const std::vector<Vec3> corners = FixedTriangles(models);
    const HeightMap::Rect everywhere{};
    const HeightMap::Rect shadowChanged =
        shadow->Bake(corners, area ? shadow->Around(area->min, area->max) : everywhere);
    const HeightMap::Rect contactChanged =
        contact->Bake(corners, area ? contact->Around(area->min, area->max) : everywhere);
    Upload(shadowTexture, *shadow, shadowChanged);
    Upload(contactTexture, *contact, contactChanged);
}

void ShadowMaps::Bind() const {
    shadowTexture.Bind(1);
    contactTexture.Bind(2);
}

}  // namespace engine
