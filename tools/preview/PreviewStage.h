#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"

namespace preview {

/// What to look at, and how.
struct Request {
    /// A model, a clip or a template.
    std::string address;
    /// The figure a clip moves: a template whose parts the clip's tracks name.
    std::string figure;
    /// Degrees about the vertical, from the front.
    float turn = 0;
    /// Seconds of play before the picture: into a clip, or of a template's own motion.
    float time = 0;
    engine::Vec2 size{540, 960};
};

/// One asset alone in the active scene, lit, and framed by a camera from the front and a little above, as the game
/// looks at its rooms; an interface template lies on a canvas over the screen instead.
class PreviewStage {
public:
    /// Throws std::runtime_error, with the reason, when the address names nothing that can be shown.
    explicit PreviewStage(const Request& request);

    /// Puts a clip's figure in its pose at that many seconds of play, and frames what shows.
    void Pose(double seconds);

private:
    void Frame();

    engine::Ref<engine::Object> subject;
    engine::Asset<engine::AnimationClip> clip;
    bool interface = false;
    engine::Vec2 size;
};

}  // namespace preview
