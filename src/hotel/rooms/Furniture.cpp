/*
 * Readies a piece's dirt spot, marking only pieces that have one as interactive, and swaps a bed's
 * model.
 */
#include "hotel/rooms/Furniture.h"

#include "hotel/rooms/CleaningZone.h"

void Furniture::Initialize(engine::Ref<engine::Camera> worldCamera) {
    if (!cleaningZone) return;
    isInteractive = true;
    cleaningZone->Initialize(worldCamera);
}

void Bed::SetMesh(engine::Asset<engine::Model> mesh) {
    if (renderMesh) renderMesh->SetModel(std::move(mesh));
}
