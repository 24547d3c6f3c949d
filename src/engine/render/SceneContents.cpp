/*
 * Walks the object trees once for a picture and sorts the running behaviours into lists by type.
 * Gather empties the old contents, visits the loaded scenes and then the kept objects, and settles
 * the camera last. Visit handles one object and then its children, so the lists follow the order
 * of the tree.
 */
#include "engine/render/SceneContents.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/LightGlow.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RoomLights.h"
#include "engine/render/TextureSwap.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/mesh/ModelView.h"
#include "engine/scene/World.h"

namespace engine {

void SceneContents::Gather() {
    *this = {};
    if (!World::IsRunning()) return;
    for (const Object* root : World::LoadedScenes()) {
        for (const Object* child : root->Children()) Visit(*child);
    }
    // Visited last, so that lighting in a loaded scene wins over lighting on a kept object.
    for (const Object* child : World::KeptRoot().Children()) Visit(*child);
    if (!camera) camera = firstCamera;
}

void SceneContents::Visit(const Object& object) {
    // An inactive object hides everything below it too, as its children are not reached.
    if (!object.IsActive()) return;
    bool hasBrain = false;
    Camera* ownCamera = nullptr;
    for (const auto& behaviour : object.Behaviours()) {
        if (!behaviour->IsRunning()) continue;
        Behaviour* found = behaviour.get();
        if (auto* view = dynamic_cast<const ModelView*>(found)) {
            if (view->GetModel()) models.push_back(view);
        } else if (auto* seen = dynamic_cast<Camera*>(found)) {
            ownCamera = seen;
        } else if (dynamic_cast<CameraBrain*>(found)) {
            hasBrain = true;
        } else if (auto* light = dynamic_cast<const Lighting*>(found)) {
            if (!lighting) lighting = light;
        } else if (auto* room = dynamic_cast<const RoomLights*>(found)) {
            if (!room->lit) darkRooms.push_back(room->Area());
        } else if (auto* emitter = dynamic_cast<ParticleEmitter*>(found)) {
            emitters.push_back(emitter);
        } else if (auto* sprite = dynamic_cast<const WorldSprite*>(found)) {
            sprites.push_back(sprite);
        } else if (auto* glow = dynamic_cast<const LightGlow*>(found)) {
            glows.push_back(glow);
        } else if (auto* swap = dynamic_cast<const TextureSwap*>(found)) {
            swaps[&object].push_back(swap);
        }
    }
    // Decided after the loop, since the brain may come before or after the camera among the
    // behaviours. If an object has several running cameras, the last one counts.
    if (ownCamera) {
        if (!firstCamera) firstCamera = ownCamera;
        if (hasBrain && !camera) camera = ownCamera;
    }
    for (const Object* child : object.Children()) Visit(*child);
}

}  // namespace engine
