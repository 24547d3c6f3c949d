/*
 * Ties the hire to two things that may come in either order: level 1 and the loaded worker
 * template. Whichever comes second makes the worker, through UpgradeActions or LoadWorker.
 */
#include "progression/upgrades/ParkerUpgrader.h"

#include "core/data/GameData.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "hotel/venues/Parker.h"
#include "hotel/venues/ParkerBase.h"

void ParkerUpgrader::Initialize(const BaseUpgradeData& upgradeData) {
    // Set before the base Initialize, whose replay already reaches UpgradeActions and SpawnWorker.
    parckerBase = engine::Ref<ParkerBase>(dynamic_cast<ParkerBase*>(upgradeData.target.Get()));
    if (!parckerBase) throw std::logic_error("A parker upgrader needs its station as the target");
    BaseUpgrader::Initialize(upgradeData);
    LoadWorker();
}

engine::Task<> ParkerUpgrader::LoadWorker() {
    if (!workerPrefab) co_return;
    prefab = co_await engine::Template::Load(workerPrefab.Address());
    // Covers a level raised while the template was still loading, when UpgradeActions had nothing
    // to make the worker from.
    if (currentLevel > 0) SpawnWorker();
}

void ParkerUpgrader::Upgrade(bool isImmediate, bool force) {
    // Sent before the base raises the level, so that the hire is still counted at level 0, as an
    // unlock.
    if (!force && parckerBase) UpgradeEvent(parckerBase->Id());
    BaseUpgrader::Upgrade(isImmediate, force);
}

void ParkerUpgrader::UpgradeActions(bool /*isImmediate*/, bool force) {
    wasLastUpgradeForce = force;
    if (currentLevel != 1) return;
    if (!force && parckerBase) {
        // Without this record the hire would come back only through the replay of a paid-down cost, and hotels left
        // behind would not know that their venue has an attendant.
        session->Data().UnlockItem(parckerBase->Id());
        session->Data().Dirty();
    }
    if (prefab) SpawnWorker();
}

void ParkerUpgrader::SpawnWorker() {
    // Two paths lead here, so an attendant already made is kept rather than doubled.
    if (parker || !parckerBase) return;
    engine::Object* point = parckerBase->WaitPoint() ? parckerBase->WaitPoint().Get() : &parckerBase->GetObject();
    engine::Object& worker =
        prefab.Instantiate({.parent = point, .position = point->Position(), .rotation = point->Rotation()});
    parker = worker.Get<::Parker>();
    if (!wasLastUpgradeForce) Emit(StaffEvent(engine::Ref<BaseUpgrader>(*this)));
}
