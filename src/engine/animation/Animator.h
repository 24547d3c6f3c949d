#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PoseMixer.h"

namespace engine {

/// Plays an animator controller on the rigid parts below its object, once a frame after the agents move.
///
/// Parameters are named by name or by AnimatorHash(name). Naming one that the controller lacks, or of another type, is
/// a logged error that changes nothing and reads the type's default. A disabled animator costs nothing and keeps its
/// parameters, its state and its pose, and goes on from there when it is enabled again.
class Animator : public Behaviour {
public:
    Animator() = default;
    ~Animator() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetBool(std::string_view name, bool value) { SetFlag(Find(name), value, AnimatorParameterType::Bool); }
    void SetBool(int hash, bool value) { SetFlag(Find(hash), value, AnimatorParameterType::Bool); }
    void SetInt(std::string_view name, int value) { SetNumber(Find(name), value, AnimatorParameterType::Int); }
    void SetInt(int hash, int value) { SetNumber(Find(hash), value, AnimatorParameterType::Int); }
    void SetFloat(std::string_view name, float value) { SetNumber(Find(name), value, AnimatorParameterType::Float); }
    void SetFloat(int hash, float value) { SetNumber(Find(hash), value, AnimatorParameterType::Float); }
    /// Stays set until a transition that names it goes.
    void SetTrigger(std::string_view name) { SetFlag(Find(name), true, AnimatorParameterType::Trigger); }
    void SetTrigger(int hash) { SetFlag(Find(hash), true, AnimatorParameterType::Trigger); }
    void ResetTrigger(std::string_view name) { SetFlag(Find(name), false, AnimatorParameterType::Trigger); }
    void ResetTrigger(int hash) { SetFlag(Find(hash), false, AnimatorParameterType::Trigger); }

    bool GetBool(std::string_view name) const { return GetFlag(Find(name), AnimatorParameterType::Bool); }
    bool GetBool(int hash) const { return GetFlag(Find(hash), AnimatorParameterType::Bool); }
    int GetInt(std::string_view name) const;
    int GetInt(int hash) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    /// Asks without logging an error.
    bool HasParameter(std::string_view name, AnimatorParameterType type) const {
        return HasParameter(AnimatorHash(name), type);
    }
    bool HasParameter(int hash, AnimatorParameterType type) const;

    /// The state that plays, or that a transition is blending into; empty without a controller.
    const std::string& CurrentState() const;
    bool IsInState(std::string_view name) const { return CurrentState() == name; }
    bool IsInTransition() const { return fading; }
    /// How many times the current state's clip has played since the state was entered: 0.5 is half way through.
    float NormalizedTime() const { return static_cast<float>(current.normalized); }

    const Asset<AnimatorController>& Controller() const { return controller; }
    /// Parameters of the same name and type keep their values, and so does the state when the new controller has one
    /// of its name; otherwise the new one starts afresh. A faulty controller is logged and leaves the old one playing.
    void SetController(Asset<AnimatorController> newController);

    /// A multiplier of the play rate; below 0 it counts as 0.
    float speed = 1;

    /// The current state changed: the one left is told first, when a transition begins. The state that a new
    /// animator starts in is entered on its first step.
    Event<std::string_view> OnStateExited;
    Event<std::string_view> OnStateEntered;
    /// An event of the playing clip was passed. While two states blend, only the one being entered raises them.
    Event<std::string_view> OnClipEvent;

private:
    friend class AnimatorSystem;

    struct Value {
        float number = 0;
        int whole = 0;
        bool flag = false;
    };
    struct Playing {
        int state = -1;
        double normalized = 0;
        /// Events at the state's very start are still to come.
        bool fresh = true;
    };
    struct Part {
        Ref<Object> object;
        PoseMixer::Pose rest;
    };

    void Step(float seconds);
    int Find(std::string_view name) const;
    int Find(int hash) const;
    bool Check(int index, AnimatorParameterType type) const;
    void SetFlag(int index, bool value, AnimatorParameterType type);
    void SetNumber(int index, double value, AnimatorParameterType type);
    bool GetFlag(int index, AnimatorParameterType type) const;

    void Bind(std::shared_ptr<AnimatorController> newGraph, int keepState, double keepTime);
    void RestoreRest();
    int PartFor(const std::string& path, const Asset<AnimationClip>& clip);

    void Advance(Playing& playing, double seconds, bool raise);
    bool TryTransitions();
    bool Passes(const AnimatorTransition& transition) const;
    void Begin(const AnimatorTransition& transition);
    void ApplyPose();
    void AddState(const Playing& playing, float weight);
    void Weigh(const AnimatorState& state, std::vector<float>& weights) const;

    Asset<AnimatorController> controller;
    std::shared_ptr<AnimatorController> graph;
    std::vector<Value> values;
    std::vector<Part> parts;
    /// For each clip of the controller, the part that each of its tracks moves, or -1.
    std::vector<std::vector<int>> trackParts;
    Playing current;
    Playing previous;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    bool fading = false;
    /// The state that the animator started in is still to be told, on its first step, when listeners are there.
    bool announceStart = false;
    /// Nothing moves until the state changes: it holds the end of a clip that does not loop.
    bool settled = false;
    std::uint32_t bindings = 0;
    std::size_t runningSlot = SIZE_MAX;
    PoseMixer mixer;
    std::vector<float> clipWeights;

    DESIGNER_FIELDS(controller, speed)
};

}  // namespace engine
