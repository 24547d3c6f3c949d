#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Box.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class Canvas;
class Graphic;
class Layout;
class UiMesh;
class WorldPin;

/// Keeps the canvases, arranges the layouts, routes the pointer of Input and lists what to draw, all without a window.
/// Reached as Service<UiSystem>().
class UiSystem {
public:
    UiSystem();
    UiSystem(const UiSystem&) = delete;

    /// The pointer as the frame's input step read it from Input and routed it.
    const PointerState& Pointer() const { return pointer; }

    /// One graphic in drawing order, with what its canvas, clips and groups make of it.
    struct Drawn {
        Graphic* graphic;
        const Canvas* canvas;
        std::optional<Box> clip;
        float alpha;
        bool blocksRaycasts;
    };
    /// Everything shown, from the bottom up.
    std::vector<Drawn> DrawOrder() const;
    /// The topmost raycast target under a screen point, or null.
    Graphic* TopmostAt(Vec2 screenPoint) const;
    /// The object that takes a press at a screen point: the nearest with a pointer handler above the topmost hit.
    Object* HandlerAt(Vec2 screenPoint) const;

    /// Arranges every layout, the innermost first. The frame does it before input and before drawing.
    void ArrangeLayouts();
    /// Puts the world pins over their points; the frame does it once the cameras have moved.
    void FollowPins();
    /// Everything shown, in screen pixels.
    void BuildMesh(UiMesh& mesh);

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddLayout(Layout& layout);
    void RemoveLayout(Layout& layout);
    void AddPin(WorldPin& pin);
    void RemovePin(WorldPin& pin);
    /// Hides the world pins of every canvas that sorts below `sortOrder`, as under a popup; none shows them all.
    void HidePinsBelow(std::optional<int> sortOrder) { pinsHiddenBelow = sortOrder; }
    bool PinsHiddenOn(const Canvas& canvas) const;

private:
    /// From the drawing order: the canvases in the order they draw.
    std::vector<const Canvas*> SortedCanvases() const;
    void Collect(const Object& object, const Canvas& canvas, std::optional<Box> clip, std::vector<Drawn>& out) const;

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Layout>> layouts;
    std::vector<Ref<WorldPin>> pins;
    std::optional<int> pinsHiddenBelow;
    PointerState pointer;
    PointerRouter router;
};

}  // namespace engine
