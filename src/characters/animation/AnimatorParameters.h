#pragma once

#include <string_view>

#include "characters/animation/IAnimatorParameter.h"
#include "core/reactive/Observable.h"
#include "engine/animation/Animator.h"

namespace kd::Animation {

/// An observable value that writes itself to an animator parameter, by its precomputed hash, on each change. While
/// the animator is off it only remembers, and Apply writes it when the animator is back.
template <class T>
class AnimatorParameterOf : public kd::Rx::Observable<T>, public IAnimatorParameter {
public:
    /// The observable starts at T{} without telling anyone; what Apply writes starts as the animator's own value.
    AnimatorParameterOf(engine::Ref<engine::Animator> animator, std::string_view name)
        : hashName(engine::AnimatorHash(name)), animator(animator), value(ReadAnimator()) {}

    void Apply() override {
        engine::Animator* target = animator.Get();
        if (!target || !target->IsRunning()) return;
        if constexpr (std::is_same_v<T, bool>) {
            target->SetBool(hashName, value);
        } else if constexpr (std::is_same_v<T, int>) {
            target->SetInt(hashName, value);
        } else {
            target->SetFloat(hashName, value);
        }
    }
    void Dispose() override { kd::Rx::Observable<T>::Dispose(); }
    void ChangeAnimator(engine::Ref<engine::Animator> other) override { animator = other; }

    int HashName() const { return hashName; }

protected:
    void OnChangeValue(const T& changed) override {
        value = changed;
        Apply();
        kd::Rx::Observable<T>::OnChangeValue(changed);
    }

private:
    T ReadAnimator() const {
        const engine::Animator* source = animator.Get();
        if (!source || !source->IsRunning()) return T{};
        if constexpr (std::is_same_v<T, bool>) {
            return source->GetBool(hashName);
        } else if constexpr (std::is_same_v<T, int>) {
            return source->GetInt(hashName);
        } else {
            return source->GetFloat(hashName);
        }
    }

    int hashName;
    engine::Ref<engine::Animator> animator;
    T value;
};

class AnimatorBoolParameter final : public AnimatorParameterOf<bool> {
public:
    using AnimatorParameterOf::AnimatorParameterOf;
};

class AnimatorFloatParameter final : public AnimatorParameterOf<float> {
public:
    using AnimatorParameterOf::AnimatorParameterOf;
};

class AnimatorIntParameter final : public AnimatorParameterOf<int> {
public:
    using AnimatorParameterOf::AnimatorParameterOf;
};

/// A character creates each parameter it uses once, by name, and keeps it.
namespace AnimatorExtentions {

inline std::shared_ptr<AnimatorBoolParameter> CreateBool(engine::Ref<engine::Animator> animator,
                                                         std::string_view name) {
    return std::make_shared<AnimatorBoolParameter>(animator, name);
}
inline std::shared_ptr<AnimatorFloatParameter> CreateFloat(engine::Ref<engine::Animator> animator,
                                                           std::string_view name) {
    return std::make_shared<AnimatorFloatParameter>(animator, name);
}
inline std::shared_ptr<AnimatorIntParameter> CreateInt(engine::Ref<engine::Animator> animator, std::string_view name) {
    return std::make_shared<AnimatorIntParameter>(animator, name);
}

}  // namespace AnimatorExtentions
}  // namespace kd::Animation
