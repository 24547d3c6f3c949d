/*
 * Tests the condition at start, hides the scenery if it fails, then polls on a countdown until
 * Finish shows the scenery.
 */
#include "progression/upgrades/ItemDisabler.h"

void ItemDisabler::OnStart() {
    if (!condition) {
        Remove();
        return;
    }
    condition->Initialize();
    if (condition->IsTrue()) {
        // The scenery stays as the scene has it.
        Forget();
        Remove();
        return;
    }
    if (rootForDisable) rootForDisable->SetActive(false);
    currentTime = kCheckPeriod;
}

void ItemDisabler::OnFrame() {
    if (!condition) return;
    currentTime -= engine::Time::Delta();
    if (currentTime > 0) return;
    if (condition->IsTrue()) {
        Finish();
    } else {
        currentTime = kCheckPeriod;
    }
}

void ItemDisabler::Finish() {
    if (rootForDisable) rootForDisable->SetActive(true);
    Forget();
    Remove();
}

void ItemDisabler::Forget() {
    // Clearing the pointer makes repeated calls harmless, such as OnDisable after Finish, and
    // stops the polling in OnFrame.
    if (condition) condition->Deinitialize();
    condition = nullptr;
}
