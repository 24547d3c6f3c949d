#include "engine/render/ModelPass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/render/Frustum.h"
#include "engine/render/SceneContents.h"
#include "engine/render/Shaders.h"
#include "engine/render/SharedTextures.h"
#include "engine/render/ShownMatrix.h"
#include "engine/render/TextureSwap.h"

namespace engine {

namespace {

/// A model no taller than this is lit as floor, straight from the baked maps, where it lies on the floor.
constexpr float kFlatHeight = 0.25f;
/// Parts of people swing out of their resting bounds.
constexpr float kCullMargin = 1.2f;
/// Opaque textures cut out their transparent pixels; see-through groups keep every faint one.
constexpr float kOpaqueAlphaCut = 0.5f;
constexpr float kSeeThroughAlphaCut = 0.004f;
constexpr int kTexelsPerMatrix = 4;

/// The switches of the model shaders, as bits of a program's key.
enum Variant { kPerson = 1, kTextured = 2, kFlat = 4, kOutline = 8 };

std::string Defines(int variant) {
    std::string defines;
    if (variant & kPerson) defines += "#define PERSON\n";
    if (variant & kTextured) defines += "#define TEXTURED\n";
    if (variant & kFlat) defines += "#define FLAT\n";
    if (variant & kOutline) defines += "#define OUTLINE\n";
    return defines;
}

/// The opaque models are drawn people first and floors last.
enum class DrawRank { kPeople, kThings, kFloors };

DrawRank RankOf(const Model& model) {
    if (model.person) return DrawRank::kPeople;
    return model.GetBounds().Size().y <= kFlatHeight ? DrawRank::kFloors : DrawRank::kThings;
}

float Scale(const Mat4& matrix) {
    return std::max({glm::length(Vec3{matrix[0]}), glm::length(Vec3{matrix[1]}), glm::length(Vec3{matrix[2]})});
}

}  // namespace

ModelPass::ModelPass() {
    glGenTextures(1, &matrixTexture);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, matrixTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

ModelPass::~ModelPass() { glDeleteTextures(1, &matrixTexture); }

ShaderProgram& ModelPass::Program(int variant) {
    std::unique_ptr<ShaderProgram>& program = programs[variant];
    if (!program)
        program = std::make_unique<ShaderProgram>(Defines(variant), Shaders::kModelVertex, Shaders::kModelFragment);
    return *program;
}

void ModelPass::Collect(const SceneContents& contents, const Frustum& frustum, const FrameView& view,
                        RenderStats& stats) {
    batches.clear();
    seeThrough.clear();
    people.clear();
    // Copies with swapped pictures are batched by their swaps as well as their model and part.
    std::map<std::tuple<const Model*, int, const void*>, std::size_t> batchOf;
    for (const ModelView* shown : contents.models) {
        const std::shared_ptr<Model>& model = shown->ModelAsset().Shared();
        if (!model || model->Parts().empty()) continue;
        const int part = ShownPart(*shown);
        const Mat4 matrix = ShownMatrix(*shown);
        const Bounds& bounds = part < 0 ? model->GetBounds() : model->Parts()[std::size_t(part)].bounds;
        const Vec3 centre{matrix * Vec4{bounds.Center(), 1}};
        const float radius = glm::length(bounds.Size()) * 0.5f * Scale(matrix) * kCullMargin;
        if (!frustum.Sees(centre, radius)) {
            ++stats.culled;
            continue;
        }
        const auto swapped = contents.swaps.find(&shown->GetObject());
        const std::vector<const TextureSwap*>* swaps = swapped == contents.swaps.end() ? nullptr : &swapped->second;
        auto [found, added] = batchOf.try_emplace({model.get(), part, swaps}, batches.size());
        if (added) {
            GpuModel& gpu = gpuModels.Get(model, [](const Model& from) { return std::make_unique<GpuModel>(from); });
            const float share = part < 0 ? 1.0f : 1.0f / float(model->Parts().size());
            batches.push_back({model, &gpu, part, &gpu.LooksOf(part), {}, 0, swaps, 0, share});
        }
        batches[found->second].instances.push_back(shown);
        // One pair of blobs a figure: under the whole model, or under its first part, at the model's origin.
        if (model->person && part <= 0) {
            const Vec3 size = model->GetBounds().Size() * Scale(matrix);
            people.push_back({Vec3{matrix[3]}, std::max(size.x, size.z), size.y});
        }
    }

    SortNearestFirst(view.eye);
    ChooseOutlined(view.eye);
    int matrices = 0;
    for (Batch& batch : batches) {
        batch.firstMatrix = matrices;
        matrices += int(batch.instances.size());
    }
    const int rows = std::max(1, (matrices + Shaders::kMatricesPerRow - 1) / Shaders::kMatricesPerRow);
    matrixTexels.assign(std::size_t(rows) * Shaders::kMatricesPerRow * kTexelsPerMatrix, Vec4{0});
    for (const Batch& batch : batches) {
        const Bounds& bounds =
            batch.part < 0 ? batch.model->GetBounds() : batch.model->Parts()[std::size_t(batch.part)].bounds;
        for (std::size_t instance = 0; instance < batch.instances.size(); ++instance) {
            const int index = batch.firstMatrix + int(instance);
            const Mat4 matrix = ShownMatrix(*batch.instances[instance]);
            std::copy(&matrix[0], &matrix[0] + kTexelsPerMatrix, &matrixTexels[std::size_t(index) * kTexelsPerMatrix]);
            for (const GpuModel::Group& group : batch.looks->groups) {
                if (!group.transparent) continue;
                const Vec3 centre{matrix * Vec4{bounds.Center(), 1}};
                seeThrough.push_back({glm::distance(centre, view.eye), &batch, &group, index});
            }
        }
        stats.instances += int(batch.instances.size());
    }
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, matrixTexture);
    // The texture only grows, so that most frames replace texels instead of allocating.
    const int width = Shaders::kMatricesPerRow * kTexelsPerMatrix;
    if (rows > matrixRows) {
        matrixRows = rows;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, matrixRows, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, rows, GL_RGBA, GL_FLOAT, matrixTexels.data());
    // Equal distances keep the order they were found in, so that a still picture does not flicker.
    std::sort(seeThrough.begin(), seeThrough.end(), [](const SeeThrough& a, const SeeThrough& b) {
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.matrix != b.matrix ? a.matrix < b.matrix : a.group < b.group;
    });
}

void ModelPass::SortNearestFirst(Vec3 eye) {
    for (Batch& batch : batches) {
        // Equal distances keep the order found, so that a still picture stays the same.
        std::vector<std::pair<float, std::size_t>> order;
        order.reserve(batch.instances.size());
        for (std::size_t i = 0; i < batch.instances.size(); ++i) {
            order.emplace_back(glm::distance(batch.instances[i]->Position(), eye), i);
        }
        std::sort(order.begin(), order.end());
        std::vector<const ModelView*> sorted;
        sorted.reserve(order.size());
        for (const auto& entry : order) sorted.push_back(batch.instances[entry.second]);
        batch.instances = std::move(sorted);
    }
}

void ModelPass::ChooseOutlined(Vec3 eye) {
    std::vector<std::pair<float, float>> distances;
    for (const Batch& batch : batches) {
        if (!batch.model->outline) continue;
        for (const ModelView* shown : batch.instances) {
            distances.emplace_back(glm::distance(shown->Position(), eye), batch.share);
        }
    }
    // The outline reaches as far as the nearest figures that make up the allowance, counting parts by their share.
    float farthest = std::numeric_limits<float>::max();
    std::sort(distances.begin(), distances.end());
    float counted = 0;
    for (const auto& [distance, share] : distances) {
        counted += share;
        if (counted > float(kMostOutlined) + 1e-3f) {
            farthest = std::nextafter(distance, 0.0f);
            break;
        }
    }
    for (Batch& batch : batches) {
        if (!batch.model->outline) continue;
        batch.outlined = 0;
        for (const ModelView* view : batch.instances) {
            if (glm::distance(view->Position(), eye) > farthest) break;
            ++batch.outlined;
        }
    }
}

int ModelPass::VariantOf(const Model& model, const GpuModel::Group& group) const {
    int variant = 0;
    if (model.person) variant |= kPerson;
    if (group.material && group.material->GetKind() == Material::Kind::Textured) variant |= kTextured;
    if (!model.person && model.GetBounds().Size().y <= kFlatHeight) variant |= kFlat;
    return variant;
}

Texture* ModelPass::TextureFor(const Batch& batch, const Material& material) {
    if (batch.swaps) {
        for (const TextureSwap* swap : *batch.swaps) {
            if (swap->from == material.texture && swap->to) return Upload(swap->to, swap->to.Address());
        }
    }
    if (const Asset<Picture>* shared = Service<SharedTextures>().Find(material.texture)) {
        return Upload(*shared, shared->Address());
    }
    return Upload(Asset<Picture>(material.texture), material.texture);
}

Texture* ModelPass::Upload(const Asset<Picture>& asset, const std::string& address) {
    try {
        const std::shared_ptr<Picture>& picture = asset.Shared();
        if (!picture) return nullptr;
        return &textures.Get(
            picture, [](const Picture& from) { return std::make_unique<Texture>(from.Image(), Texture::Options{}); });
    } catch (const std::exception& error) {
        // Reported once: the address is cached as faulty by nobody else, so remember it here.
        static Static<std::vector<std::string>> reported;
        if (std::find(reported->begin(), reported->end(), address) == reported->end()) {
            reported->push_back(address);
            Log::Error(fmt::format("texture '{}' cannot be drawn: {}", address, error.what()));
        }
        return nullptr;
    }
}

void ModelPass::DrawGroup(const FrameView& view, const Batch& batch, const GpuModel::Group& group, int firstMatrix,
                          int instances, int variant, RenderStats& stats) {
    Texture* texture = variant & kTextured ? TextureFor(batch, *group.material) : nullptr;
    if (!texture) variant &= ~kTextured;
    ShaderProgram& program = Program(variant);
    if (!program.IsValid()) return;
    view.Apply(program);
    Vec2 uvScale{1}, uvOffset{0};
    if (variant & kTextured) {
        texture->Bind(0);
        uvScale = group.material->uvScale;
        // In double, so that a long session does not make the scroll stutter.
        const Vec2 scroll = group.material->uvScroll;
        uvOffset = {float(std::fmod(double(scroll.x) * view.time, 1.0)),
                    float(std::fmod(double(scroll.y) * view.time, 1.0))};
    }
    program.Set("uUvScale", uvScale);
    program.Set("uUvOffset", uvOffset);
    program.Set("uFirstMatrix", firstMatrix);
    program.Set("uAlphaCut", group.transparent ? kSeeThroughAlphaCut : kOpaqueAlphaCut);
    batch.gpu->Bind();
    glDrawElementsInstanced(GL_TRIANGLES, group.indexCount, GL_UNSIGNED_INT,
                            BufferOffset(std::size_t(group.firstIndex) * sizeof(std::uint32_t)), instances);
    stats.Count(1, group.indexCount / 3 * instances);
}

void ModelPass::DrawOpaque(const FrameView& view, RenderStats& stats) {
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, matrixTexture);
    // Floors go last, so that the depth test spares the pixels of theirs that the furniture covers. Within a rank the
    // order found is kept: things that lie flush on one another show the same one on top as before.
    for (DrawRank rank : {DrawRank::kPeople, DrawRank::kThings, DrawRank::kFloors}) {
        for (const Batch& batch : batches) {
            if (RankOf(*batch.model) != rank) continue;
            for (const GpuModel::Group& group : batch.looks->groups) {
                if (group.transparent) continue;
                DrawGroup(view, batch, group, batch.firstMatrix, int(batch.instances.size()),
                          VariantOf(*batch.model, group), stats);
            }
        }
    }
}

void ModelPass::DrawOutlines(const FrameView& view, RenderStats& stats) {
    ShaderProgram& program = Program(kOutline);
    if (!program.IsValid()) return;
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, matrixTexture);
    glCullFace(GL_FRONT);
    view.Apply(program);
    program.Set("uUvScale", Vec2{1});
    program.Set("uUvOffset", Vec2{0});
    for (const Batch& batch : batches) {
        if (!batch.model->outline || batch.outlined == 0) continue;
        program.Set("uFirstMatrix", batch.firstMatrix);
        batch.gpu->Bind();
        // The opaque groups lie first, so one draw covers them all.
        const GpuModel::Looks& looks = *batch.looks;
        if (looks.groups.empty() || looks.opaqueIndexCount == 0) continue;
        const int instances = batch.outlined;
        glDrawElementsInstanced(GL_TRIANGLES, looks.opaqueIndexCount, GL_UNSIGNED_INT,
                                BufferOffset(std::size_t(looks.groups.front().firstIndex) * sizeof(std::uint32_t)),
                                instances);
        stats.Count(1, looks.opaqueIndexCount / 3 * instances);
    }
    glCullFace(GL_BACK);
}

void ModelPass::DrawTransparent(const FrameView& view, RenderStats& stats) {
    if (seeThrough.empty()) return;
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, matrixTexture);
    for (const SeeThrough& entry : seeThrough) {
        DrawGroup(view, *entry.batch, *entry.group, entry.matrix, 1, VariantOf(*entry.batch->model, *entry.group),
                  stats);
    }
}

}  // namespace engine
