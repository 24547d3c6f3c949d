/*
 * Plays one audio source across scenes behind a stored switch. Init must run before OnStart, which
 * otherwise plays nothing; SetEnable mutes the source and does not stop it.
 */
#include "core/audio/SoundsManager.h"

#include "core/storage/PreferenceStore.h"

namespace tzk {

void SoundsManager::Init() {
    GetObject().KeepAcrossScenes();
    soundsEnable = PreferenceStore::GetBool(kPreference, true);
    isInit = true;
}

void SoundsManager::OnStart() {
    if (isInit && playOnStart && soundsEnable && audioSource) audioSource->Play();
}

void SoundsManager::SetEnable(bool enable) {
    soundsEnable = enable;
    PreferenceStore::SetBool(kPreference, enable);
    if (audioSource) audioSource->mute = !enable;
}

}  // namespace tzk
