/*
 * Take copies the parameter values of one animator into entries keyed by name hash, and ApplyTo
 * writes them into another whose controller may declare a different set. Take has to run while the
 * old controller is still in place, since the parameter list is read from it.
 */
#include "characters/player/AnimatorSnapshot.h"

#include "engine/animation/Animator.h"

using engine::AnimatorParameterType;

AnimatorSnapshot AnimatorSnapshot::Take(const engine::Animator& animator) {
    AnimatorSnapshot snapshot;
    // Without a controller the snapshot stays empty, and applying it later writes nothing.
    if (!animator.Controller()) return snapshot;
    for (const engine::AnimatorParameter& parameter : animator.Controller()->Parameters()) {
        const int hash = parameter.hash;
        switch (parameter.type) {
            case AnimatorParameterType::Float:
                // Each entry fills the one value field that its type uses; the other two hold zero
                // or false.
                snapshot.entries.push_back({hash, parameter.type, animator.GetFloat(hash), 0, false});
                break;
            case AnimatorParameterType::Int:
                snapshot.entries.push_back({hash, parameter.type, 0, animator.GetInt(hash), false});
                break;
            case AnimatorParameterType::Bool:
                snapshot.entries.push_back({hash, parameter.type, 0, 0, animator.GetBool(hash)});
                break;
            case AnimatorParameterType::Trigger:
                break;
        }
    }
    return snapshot;
}

void AnimatorSnapshot::ApplyTo(engine::Animator& animator) const {
    if (!animator.Controller()) return;
    for (const engine::AnimatorParameter& parameter : animator.Controller()->Parameters()) {
        const auto entry = std::ranges::find(entries, parameter.hash, &Entry::hash);
        // The same name may stand for another type in the new controller: a Bool saved under a
        // name that is now a Float is skipped, not converted.
        if (entry == entries.end() || entry->type != parameter.type) continue;
        switch (entry->type) {
            case AnimatorParameterType::Float:
                animator.SetFloat(entry->hash, entry->number);
                break;
            case AnimatorParameterType::Int:
                animator.SetInt(entry->hash, entry->whole);
                break;
            case AnimatorParameterType::Bool:
                animator.SetBool(entry->hash, entry->flag);
                break;
            case AnimatorParameterType::Trigger:
                break;
        }
    }
}
