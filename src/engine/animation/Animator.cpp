/*
 * Plays the states of an AnimatorController on the parts below an object. Bind turns the
 * controller into working data: parameter values, the parts with their resting poses, and a table
 * from clip tracks to parts. Each Step then advances the play times, raises clip events, tries the
 * transitions and writes the blended pose. Handlers called on the way may swap the controller, so
 * the code compares the `bindings` counter after such calls and stops when it has changed. During
 * a fade two states play at once, `previous` going out and `current` coming in.
 */
#include "engine/animation/Animator.h"

#include <fmt/core.h>

#include "engine/animation/AnimatorSystem.h"

namespace engine {

namespace {
const std::string kNoState;
/// Frame times summed in floats fall a hair short: a blend of 12 frames must not take 13.
constexpr float kTimeSlack = 1e-4f;
}  // namespace

Animator::~Animator() {
    // A slot of SIZE_MAX means not registered, and then the service is not asked for at all.
    if (runningSlot != SIZE_MAX) Service<AnimatorSystem>().Remove(*this);
}

void Animator::OnCreate() {
    if (!controller) return;
    Log::Catching(fmt::format("{}: Animator", GetObject().Path()), [&] { Bind(controller.Shared(), -1, 0); });
}

void Animator::OnEnable() {
    // The parts may have been moved while this was disabled, so the pose is written again even if
    // the clip had already ended.
    settled = false;
    Service<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() { Service<AnimatorSystem>().Remove(*this); }

// Parameters

int Animator::Find(std::string_view name) const {
    const int index = graph ? graph->FindParameter(AnimatorHash(name)) : -1;
    if (index < 0) {
        Log::Error(
            graph ? fmt::format("{}: the animator has no parameter '{}'", GetObject().Path(), name)
                  : fmt::format("{}: the animator has no controller, so no parameter '{}'", GetObject().Path(), name));
    }
    return index;
}

int Animator::Find(int hash) const {
    const int index = graph ? graph->FindParameter(hash) : -1;
    if (index < 0) {
        Log::Error(fmt::format("{}: the animator has no parameter of hash {}", GetObject().Path(), hash));
    }
    return index;
}

// A missing parameter returns false without a second error, because Find has already logged it. A
// type mismatch is logged here. `values` runs parallel to the graph's parameters, so an index that
// passes fits both.
bool Animator::Check(int index, AnimatorParameterType type) const {
    if (index < 0) return false;
    const AnimatorParameter& parameter = graph->Parameters()[index];
    if (parameter.type == type) return true;
    Log::Error(fmt::format("{}: the animator's parameter '{}' is a {}, not a {}", GetObject().Path(), parameter.name,
                           EnumName(parameter.type), EnumName(type)));
    return false;
}

void Animator::SetFlag(int index, bool value, AnimatorParameterType type) {
    if (Check(index, type)) values[index].flag = value;
}

void Animator::SetNumber(int index, double value, AnimatorParameterType type) {
    if (!Check(index, type)) return;
    if (type == AnimatorParameterType::Int) {
        values[index].whole = ToInt(value);
    } else {
        values[index].number = static_cast<float>(value);
    }
}

bool Animator::GetFlag(int index, AnimatorParameterType type) const {
    // A trigger reads as a flag: set until a transition takes it.
    if (index >= 0 && graph->Parameters()[index].type == AnimatorParameterType::Trigger) return values[index].flag;
    return Check(index, type) && values[index].flag;
}

int Animator::GetInt(std::string_view name) const {
    const int index = Find(name);
    return Check(index, AnimatorParameterType::Int) ? values[index].whole : 0;
}

int Animator::GetInt(int hash) const {
    const int index = Find(hash);
    return Check(index, AnimatorParameterType::Int) ? values[index].whole : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = Find(name);
    return Check(index, AnimatorParameterType::Float) ? values[index].number : 0;
}

float Animator::GetFloat(int hash) const {
    const int index = Find(hash);
    return Check(index, AnimatorParameterType::Float) ? values[index].number : 0;
}

// Asks the graph directly instead of through Find, so a missing parameter is an answer and not an
// error line.
bool Animator::HasParameter(int hash, AnimatorParameterType type) const {
    const int index = graph ? graph->FindParameter(hash) : -1;
    return index >= 0 && graph->Parameters()[index].type == type;
}

// The reference points into the graph, so a caller that goes on to replace the controller must
// copy the name first, as SetController does.
const std::string& Animator::CurrentState() const {
    return graph && current.state >= 0 ? graph->States()[current.state].name : kNoState;
}

// Controllers

void Animator::SetController(Asset<AnimatorController> newController) {
    std::shared_ptr<AnimatorController> newGraph;
    try {
        // Fetched before anything is changed: if this throws, the old controller plays on
        // untouched.
        newGraph = newController.Shared();
    } catch (...) {
        Log::Exception(fmt::format("{}: Animator", GetObject().Path()));
        return;
    }
    const std::string oldState = CurrentState();
    const std::shared_ptr<AnimatorController> oldGraph = graph;
    const std::vector<Value> oldValues = values;
    const int keptState = newGraph ? newGraph->FindState(oldState) : -1;

    controller = std::move(newController);
    // Must come before Bind, which takes the parts' present transforms as their resting poses.
    // Otherwise a half-played pose would become the new rest.
    RestoreRest();
    // A state of the same name goes on at the same normalized time, so halfway through the old
    // clip stays halfway through the new one, whatever their lengths.
    Bind(newGraph, keptState, keptState >= 0 ? current.normalized : 0);
    if (graph && oldGraph) {
        // Values carry over where both name hash and type match, including triggers still waiting.
        // Other parameters keep the new controller's defaults.
        for (std::size_t i = 0; i < values.size(); ++i) {
            const AnimatorParameter& parameter = graph->Parameters()[i];
            const int old = oldGraph->FindParameter(parameter.hash);
            if (old >= 0 && oldGraph->Parameters()[old].type == parameter.type) values[i] = oldValues[old];
        }
    }
    // Entry is announced right below, and only when the state's name has changed. Left set, the
    // flag would make the next Step announce it again.
    announceStart = false;
    if (CurrentState() != oldState) {
        if (!oldState.empty()) OnStateExited(oldState);
        if (graph) OnStateEntered(CurrentState());
    }
}

void Animator::Bind(std::shared_ptr<AnimatorController> newGraph, int keepState, double keepTime) {
    // Counts every binding, so that even a swap to the same controller is noticed by a Step under
    // way.
    ++bindings;
    graph = std::move(newGraph);
    parts.clear();
    trackParts.clear();
    values.clear();
    fading = false;
    settled = false;
    announceStart = false;
    current = {};
    previous = {};
    if (!graph) return;
    for (const AnimatorParameter& parameter : graph->Parameters()) {
        // The default is stored in all three forms, number, whole and flag, and the parameter's
        // type decides which is read. A default of 1 becomes 1.0, 1 and true.
        values.push_back({parameter.value, ToInt(parameter.value), parameter.value != 0});
    }
    for (const Asset<AnimationClip>& clip : graph->Clips()) {
        std::vector<int>& partOfTrack = trackParts.emplace_back();
        // trackParts[clip][track] holds an index into `parts`, or -1 for a missing object.
        // AddState counts through the tracks in this same order.
        for (const auto& [path, track] : clip->Tracks()) partOfTrack.push_back(PartFor(path, clip));
    }
    // Only a state started from the beginning is fresh and gets announced. The announcement waits
    // for the first Step.
    current = {keepState >= 0 ? keepState : graph->StartState(), keepTime, keepState < 0};
    announceStart = keepState < 0;
}

// Clips that move the same object share one part, so that their poses blend together and its rest
// is recorded once.
int Animator::PartFor(const std::string& path, const Asset<AnimationClip>& clip) {
    Object* object = &GetObject();
    if (path != "." && !path.empty()) {
        object = GetObject().Find(path).Get();
        if (!object) {
            Log::Error(fmt::format("{}: the clip '{}' moves '{}', which is not there", GetObject().Path(),
                                   clip.Address(), path));
            return -1;
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].object.Get() == object) return static_cast<int>(i);
    }
    parts.push_back({object, {object->LocalPosition(), object->LocalRotation(), object->LocalScale()}});
    return static_cast<int>(parts.size()) - 1;
}

void Animator::RestoreRest() {
    for (const Part& part : parts) {
        if (Object* object = part.object.Get()) {
            object->SetLocalPosition(part.rest.position);
            object->SetLocalRotation(part.rest.rotation);
            object->SetLocalScale(part.rest.scale);
        }
    }
}

// Playing

void Animator::Step(float seconds) {
    if (!graph) return;
    // A handler may swap the controller: this one stays alive until the step is over, and the step ends there.
    const std::shared_ptr<AnimatorController> playing = graph;
    const std::uint32_t binding = bindings;
    if (announceStart) {
        announceStart = false;
        OnStateEntered(graph->States()[current.state].name);
        if (binding != bindings) return;
    }
    // A negative speed stands still instead of playing backwards.
    const double step = std::max(0.0, static_cast<double>(seconds) * speed);
    if (fading) {
        // The outgoing state moves on without raising its clip events. Once the fade is over it is
        // dropped, and this same Step may already take the next transition.
        Advance(previous, step, false);
        fadeElapsed += static_cast<float>(step);
        if (fadeElapsed >= fadeDuration - kTimeSlack) fading = false;
    }
    Advance(current, step, true);
    if (binding != bindings) return;
    // No transition is tried during a fade, so at most two states are ever mixed.
    if (!fading && TryTransitions() && binding != bindings) return;
    if (!settled) ApplyPose();
}

// Play time is counted in clip lengths: half a second of a 2-second clip at speed 1 adds 0.25. It
// keeps growing past 1 in a loop, which is what exit times are compared with.
void Animator::Advance(Playing& playing, double seconds, bool raise) {
    const AnimatorState& state = graph->States()[playing.state];
    Weigh(state, clipWeights);
    double length = 0;
    std::size_t strongest = 0;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        // A blend lasts the weighted mean of its clips: weights 0.25 and 0.75 on lengths 1 and 2
        // give 1.75 seconds.
        length += clipWeights[i] * graph->Clips()[state.motions[i].clip]->Length();
        if (clipWeights[i] > clipWeights[strongest]) strongest = i;
    }
    const double before = playing.normalized;
    const bool fromIncluded = playing.fresh;
    // A state without length counts as finished at once, so an exit time of 1 can still be met.
    playing.normalized = length > 0 ? before + seconds * std::max(0.0f, state.speed) / length : 1.0;
    playing.fresh = false;
    if (!raise) return;
    // Only the heaviest clip raises events, so blended clips do not each report the same moment.
    // On a tie the earlier motion wins.
    const AnimationClip& clip = *graph->Clips()[state.motions[strongest].clip];
    const double span = clip.Length();
    clip.ForEventsBetween(before * span, playing.normalized * span, fromIncluded,
                          [&](const ClipEvent& event) { OnClipEvent(event.name); });
}

bool Animator::TryTransitions() {
    // Transitions from any state go first, and the first that passes is taken. One that leads to
    // the current state is skipped, so it cannot restart that state over and over.
    for (const AnimatorTransition& transition : graph->AnyState()) {
        if (transition.target != current.state && Passes(transition)) {
            Begin(transition);
            return true;
        }
    }
    for (const AnimatorTransition& transition : graph->States()[current.state].transitions) {
        if (Passes(transition)) {
            Begin(transition);
            return true;
        }
    }
    return false;
}

bool Animator::Passes(const AnimatorTransition& transition) const {
    if (transition.exitTime && current.normalized < *transition.exitTime - kTimeSlack) return false;
    for (const AnimatorCondition& condition : transition.when.all) {
        const Value& value = values[condition.index];
        if (!condition.Holds(value.number, value.whole, value.flag, graph->Parameters()[condition.index].type)) {
            return false;
        }
    }
    return true;
}

void Animator::Begin(const AnimatorTransition& transition) {
    // Triggers are used up only by the transition that is taken. Passes leaves them alone, so an
    // unused trigger stays set for a later Step.
    for (const AnimatorCondition& condition : transition.when.all) {
        if (graph->Parameters()[condition.index].type == AnimatorParameterType::Trigger) {
            values[condition.index].flag = false;
        }
    }
    // The copy keeps its play time, so the old state fades out from where it was.
    previous = current;
    current = {transition.target, 0, true};
    fading = transition.duration > 0;
    fadeElapsed = 0;
    fadeDuration = transition.duration;
    settled = false;
    const std::uint32_t binding = bindings;
    OnStateExited(graph->States()[previous.state].name);
    // If the exit handler bound another controller, `current` belongs to that one and this entry
    // no longer applies.
    if (binding == bindings) OnStateEntered(graph->States()[current.state].name);
}

void Animator::ApplyPose() {
    mixer.Reset(parts.size());
    // Begin allows a fade only for a duration above 0, so this never divides by 0. At 0.05 of 0.2
    // seconds the new state weighs 0.25 and the old one 0.75.
    const float entering = fading ? Clamp01(fadeElapsed / fadeDuration) : 1.0f;
    AddState(current, entering);
    if (fading) AddState(previous, 1 - entering);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Object* object = parts[i].object.Get();
        if (!object) continue;
        const PoseMixer::Pose pose = mixer.Result(static_cast<int>(i), parts[i].rest);
        // Leaving a part alone that has not moved spares its subtree a transform update.
        if (object->LocalPosition() != pose.position) object->SetLocalPosition(pose.position);
        if (object->LocalRotation() != pose.rotation) object->SetLocalRotation(pose.rotation);
        if (object->LocalScale() != pose.scale) object->SetLocalScale(pose.scale);
    }
    const AnimatorState& state = graph->States()[current.state];
    // The pose can rest only when nothing can change it: no fade, a single clip that does not
    // loop, and its end reached. A blend never settles, as its parameter may change at any time.
    settled = !fading && state.motions.size() == 1 && !graph->Clips()[state.motions[0].clip]->IsLooping() &&
              current.normalized >= 1;
}

void Animator::AddState(const Playing& playing, float weight) {
    const AnimatorState& state = graph->States()[playing.state];
    Weigh(state, clipWeights);
    for (std::size_t m = 0; m < state.motions.size(); ++m) {
        // The state's share of the fade times the motion's share of the blend. Motions without
        // weight are not sampled.
        const float share = weight * clipWeights[m];
        if (share <= 0) continue;
        const int clipIndex = state.motions[m].clip;
        const AnimationClip& clip = *graph->Clips()[clipIndex];
        // All clips of a blend are sampled at the same fraction of their own length, which keeps
        // clips of different lengths in step.
        const float time = clip.LocalTime(playing.normalized * clip.Length());
        const std::vector<int>& partOfTrack = trackParts[clipIndex];
        std::size_t track = 0;
        for (const auto& [path, curves] : clip.Tracks()) {
            // The counter must advance for skipped tracks too, or later curves would reach the
            // wrong parts.
            const int part = partOfTrack[track++];
            if (part < 0) continue;
            if (curves.position) mixer.AddPosition(part, curves.position->Sample(time), share);
            if (curves.rotation) mixer.AddRotation(part, FromEuler(curves.rotation->Sample(time)), share);
            if (curves.scale) mixer.AddScale(part, curves.scale->Sample(time), share);
        }
    }
}

// Spreads a total weight of 1 over at most two neighbouring motions, whose thresholds must ascend.
// With thresholds 0, 2 and 6 and a parameter of 3, t is 1 / 4 and the weights are 0, 0.75 and
// 0.25. A lone motion returns before the blend parameter is read.
void Animator::Weigh(const AnimatorState& state, std::vector<float>& weights) const {
    weights.assign(state.motions.size(), 0.0f);
    if (state.motions.size() == 1) {
        weights[0] = 1;
        return;
    }
    const Value& value = values[state.blendParameter];
    const bool whole = graph->Parameters()[state.blendParameter].type == AnimatorParameterType::Int;
    const float by = whole ? static_cast<float>(value.whole) : value.number;
    const auto& motions = state.motions;
    // Negated so that NaN also falls to the first motion.
    if (!(by > motions.front().threshold)) {
        weights.front() = 1;
        return;
    }
    for (std::size_t i = 1; i < motions.size(); ++i) {
        if (by < motions[i].threshold) {
            const float t = InverseLerp(motions[i - 1].threshold, motions[i].threshold, by);
            weights[i - 1] = 1 - t;
            weights[i] = t;
            return;
        }
    }
    // At or above the last threshold the last motion plays alone.
    weights.back() = 1;
}

}  // namespace engine
