#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

/// Pictures of models for the interface: a card that names a model shows the model itself, drawn once off screen and
/// kept for the whole run, one picture for each model and size. Only the renderer can draw them; until it has, and
/// always in a game without drawing, there is no picture and the card shows its own sprite.
class ModelSprites {
public:
    /// Draws `model` into `texture`, whose width and height are set; false when it could not.
    using Painter = std::function<bool(const std::string& model, UiTexture& texture)>;
    /// Texture pixels to a canvas unit, as for the sprites rasterised from SVG.
    static constexpr int kPixelsPerUnit = 2;

    /// The picture of `model` in a rectangle of `size` canvas units, rounded to whole units; null until it is drawn.
    /// Asking again for one not yet drawn asks nothing more.
    const Sprite* Find(const std::string& model, Vec2 size);

    /// Draws every picture asked for since the last call, each once; one that fails is not asked for again.
    void PaintAsked(const Painter& paint);
    /// Some picture has been asked for and not yet drawn.
    bool HasAsked() const { return !asked.empty(); }
    /// How many pictures have been drawn so far.
    int Painted() const { return painted; }

private:
    using Key = std::pair<std::string, std::pair<int, int>>;
    struct Entry {
        std::shared_ptr<Sprite> sprite;
        bool failed = false;
    };

    std::map<Key, Entry> entries;
    std::vector<Key> asked;
    int painted = 0;
};

}  // namespace engine
