#pragma once

#include <vector>

namespace engine {

class Animator;

/// Steps the running animators, in the order they started running, in Phase::Animators. Reached as
/// Service<AnimatorSystem>(); animators join and leave it themselves.
class AnimatorSystem {
public:
    AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;

    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    void Step();

    /// A slot is emptied when its animator stops during a step, and the list is closed up after it.
    std::vector<Animator*> running;
    bool holes = false;
};

}  // namespace engine
