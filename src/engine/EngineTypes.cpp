/*
 * Hands the engine's own behaviour classes to a TypeRegistry, grouped by area: sound, physics,
 * animation, cameras, navigation, interface, models and drawing. The types travel as template
 * arguments, so no behaviour is created here, and the registry passed in by the caller receives
 * all the results.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/DroppedBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LightGlow.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RoomLights.h"
#include "engine/render/TextureSwap.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/mesh/ModelView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/WorldPin.h"

namespace engine {

void AddEngineTypes(TypeRegistry& types) {
    // A type must be declared before it can be listed, so a new behaviour needs its header among
    // the includes as well as its name in a call. AudioListener has no include of its own name and
    // arrives through another header, as do UiRect and HitArea.
    types.Add<AudioSource, AudioListener>();
    types.Add<BoxCollider>();
    types.Add<SphereCollider>();
    types.Add<CapsuleCollider>();
    types.Add<CharacterController>();
    types.Add<DroppedBody>();
    types.Add<Animator>();
    types.Add<Camera, CameraBrain, VirtualCamera>();
    types.Add<NavSurface, WalkableArea, NavObstacle, NavAgent>();
    types.Add<UiRect, Canvas, CanvasGroup, ClipRect, Image, HitArea, Label, Button, Layout, ScrollList, WorldPin>();
    types.Add<ModelView>();
    types.Add<Lighting, RoomLights, LightGlow, ParticleEmitter, WorldSprite, TextureSwap>();
}

}  // namespace engine
