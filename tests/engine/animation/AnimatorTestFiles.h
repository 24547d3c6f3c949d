/*
 * Supplies YAML for animation tests: a list of asset files to lay into a Sandbox, and the text of
 * an object that plays one of the controllers in it. The parts depend on each other by name. The
 * clips move the paths Body and Body/Arm, so kPerson must have children of those names, and a
 * controller names its clips by their path below the clips folder.
 */
#pragma once

#include "support/Sandbox.h"

/// Clips and controllers of a small person: a body that bobs, walks and lies down, and an arm that waves.
namespace animator_files {

// Walk writes its Step events with the later one first, and Door starts in Shut although Ajar is
// written before it, so file order alone gives the wrong answer in both.
inline const Sandbox::Files kFiles = {
    {"clips/Test/Idle.yaml", "length: 1\nloop: true\ntracks: {Body: {position: {0: 0}}}\n"},
    {"clips/Test/Walk.yaml", R"(
loop: true
tracks: {Body: {position: {0: [0, 0, 0], 1: [0, 0, 4]}}}
events: [{time: 0.75, name: Step}, {time: 0.25, name: Step}]
)"},
    {"clips/Test/Run.yaml", "loop: true\ntracks: {Body: {position: {0: [0, 0, 0], 1: [0, 0, 8]}}}\n"},
    {"clips/Test/Lie.yaml", "tracks: {Body: {rotation: {0: 0, 1: [60, 0, 0]}}}\n"},
    {"clips/Test/Wave.yaml", R"(
tracks: {Body/Arm: {position: {0: [1, 0, 0], 1: [1, 1, 0]}}}
events: [{time: 0, name: WaveStart}, {time: 1, name: WaveEnd}]
)"},
    {"animators/Test/Guest.yaml", R"(
parameters: {Speed: Float, IsSleeping: Bool, Wave: Trigger, Level: {type: Int, value: 2}}
states:
  Movement:
    blendBy: Speed
    clips: {0: Test/Idle, 1: Test/Walk}
    transitions: [{to: Sleeping, when: IsSleeping, duration: 0.4}]
  Sleeping: {clip: Test/Lie, transitions: [{to: Movement, when: "!IsSleeping", duration: 0}]}
  Waving: {clip: Test/Wave, transitions: [{to: Movement, exitTime: 1, duration: 0}]}
anyState: [{to: Waving, when: "Wave and Level >= 2", duration: 0}]
)"},
    {"animators/Test/Runner.yaml", "base: Test/Guest\nreplace: {Test/Walk: Test/Run}\n"},
    {"animators/Test/Door.yaml", R"(
parameters: {Open: Bool, Speed: Bool}
start: Shut
states:
  Ajar: {clip: Test/Idle, transitions: [{to: Shut, when: "!Open"}]}
  Shut: {clip: Test/Idle, transitions: [{to: Ajar, when: Open}]}
)"},
};

// Arm sits at [1, 0, 0], the value of Wave's first key.
inline const char* kPerson = R"(
Animator: {controller: Test/Guest}
children:
  Body:
    at: [0, 1, 0]
    children:
      Arm: {at: [1, 0, 0]}
)";

}  // namespace animator_files
