#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Camera;
class LightGlow;
class Lighting;
class ModelView;
class Object;
class ParticleEmitter;
class TextureSwap;
class WorldSprite;

/// What the renderer draws this frame, found by walking the active objects of every loaded scene and the kept ones.
struct SceneContents {
    /// The first running camera that a brain drives, or else the first running camera; null for none.
    Camera* camera = nullptr;
    /// Null when no scene sets its light.
    const Lighting* lighting = nullptr;
    std::vector<const ModelView*> models;
    /// The rectangles of rooms whose lights are out, as (min x, min z, max x, max z).
    std::vector<Vec4> darkRooms;
    std::vector<ParticleEmitter*> emitters;
    std::vector<const WorldSprite*> sprites;
    std::vector<const LightGlow*> glows;
    /// By the object whose model they change.
    std::unordered_map<const Object*, std::vector<const TextureSwap*>> swaps;

    void Gather();

private:
    void Visit(const Object& object);

    Camera* firstCamera = nullptr;
};

}  // namespace engine
