#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/render/Picture.h"

namespace engine {

/// A flat picture in the world that always faces the camera: an icon over a head, a progress ring (a radial fill), or
/// a line of text that the interface's text system rendered into an image.
class WorldSprite : public Behaviour {
public:
    Asset<Picture> picture;
    /// In units, width and height.
    Vec2 size{1};
    Color colour;
    /// How much of the turn, clockwise from the top, is shown.
    float fill = 1;

    /// Shows pixels made at run time, such as a line of text, instead of the picture; null goes back to the picture.
    void ShowImage(std::shared_ptr<const RgbaImage> image) { shown = std::move(image); }
    const std::shared_ptr<const RgbaImage>& ShownImage() const { return shown; }

    DESIGNER_FIELDS(picture, size, colour, fill)

private:
    std::shared_ptr<const RgbaImage> shown;
};

}  // namespace engine
