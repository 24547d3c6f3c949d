#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/FrameView.h"
#include "engine/render/GpuModel.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/UploadCache.h"

namespace engine {

class Frustum;
class ModelView;
class TextureSwap;
struct SceneContents;

/// Draws the models of a frame: every view that is seen is one instance of its shared model (or of one part of it),
/// and each look (see GpuModel) is one instanced draw for all of them. The matrices of all instances go into one float
/// texture a frame. See-through groups are drawn one instance at a time, back to front.
class ModelPass {
public:
    /// In a crowd only the nearest this many figures keep their outline, which doubles their triangles.
    static constexpr int kMostOutlined = 15;

    ModelPass();
    ModelPass(const ModelPass&) = delete;
    ~ModelPass();

    /// Leaves out what the frustum does not see, and uploads the matrices of the rest.
    void Collect(const SceneContents& contents, const Frustum& frustum, const FrameView& view, RenderStats& stats);
    /// People first, then the rest, as the outline and the floor marks expect, and floors last.
    void DrawOpaque(const FrameView& view, RenderStats& stats);
    void DrawOutlines(const FrameView& view, RenderStats& stats);
    void DrawTransparent(const FrameView& view, RenderStats& stats);

    /// The people seen this frame, for the blobs under their feet: their position and size.
    struct Person {
        Vec3 feet{0};
        float width = 0;
        float height = 0;
    };
    const std::vector<Person>& People() const { return people; }

private:
    struct Batch {
        std::shared_ptr<Model> model;
        GpuModel* gpu = nullptr;
        /// -1 for the whole model.
        int part = -1;
        const GpuModel::Looks* looks = nullptr;
        std::vector<const ModelView*> instances;
        int firstMatrix = 0;
        /// Null for copies that print the model's own pictures.
        const std::vector<const TextureSwap*>* swaps = nullptr;
        /// The first this many instances, the nearest, are outlined.
        int outlined = 0;
        /// How much of a figure one instance is: a part of a six-part person counts a sixth.
        float share = 1;
    };
    struct SeeThrough {
        float distance = 0;
        const Batch* batch = nullptr;
        const GpuModel::Group* group = nullptr;
        int matrix = 0;
    };

    ShaderProgram& Program(int variant);
    /// Sorts the copies of each model nearest first, so that the depth test spares what lies behind the nearest.
    void SortNearestFirst(Vec3 eye);
    /// Chooses the nearest copies of outlined models that keep their outline.
    void ChooseOutlined(Vec3 eye);
    int VariantOf(const Model& model, const GpuModel::Group& group) const;
    void DrawGroup(const FrameView& view, const Batch& batch, const GpuModel::Group& group, int firstMatrix,
                   int instances, int variant, RenderStats& stats);
    Texture* TextureFor(const Batch& batch, const Material& material);
    Texture* Upload(const Asset<Picture>& picture, const std::string& address);

    UploadCache<Model, GpuModel> gpuModels;
    UploadCache<Picture, Texture> textures;
    std::map<int, std::unique_ptr<ShaderProgram>> programs;
    std::vector<Batch> batches;
    std::vector<SeeThrough> seeThrough;
    std::vector<Person> people;
    std::vector<Vec4> matrixTexels;
    GLuint matrixTexture = 0;
    int matrixRows = 0;
};

}  // namespace engine
