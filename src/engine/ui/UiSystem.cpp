/*
 * Runs the interface's frame in two steps and answers what is shown and what lies under a point.
 * The input step reads the pointer, arranges the layouts and routes; the presentation step moves
 * the pins and arranges again. DrawOrder walks the sorted canvases through Collect into one flat
 * list, which BuildMesh reads forwards and TopmostAt backwards, so drawing and hit testing follow
 * the same order, clips and groups.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/WorldPin.h"

namespace engine {

namespace {

// Drops references whose target has gone, then appends unless the item is listed. Adding twice
// therefore keeps the first place, which decides ties in the sorts below.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(Ref<T>(item));
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& ref) { return !ref || ref == &item; });
}

// Counts the parents: 0 for an object at the top, 2 for a grandchild.
int Depth(const Object& object) {
    int depth = 0;
    for (const Object* at = object.Parent(); at; at = at->Parent()) ++depth;
    return depth;
}

}  // namespace

UiSystem::UiSystem() {
    // the input module must take in the frame's arrivals before the pointer is read
    (void)Input::TouchCount();
    Application::Current().AddSystem(Phase::Input, [this] {
        pointer = {Input::PointerPosition(), Input::IsPointerDown()};
        // Before routing, so that the pointer is tested against rectangles as this frame arranges
        // them.
        ArrangeLayouts();
        router.Route(*this, pointer);
    });
    Application::Current().AddSystem(Phase::Presentation, [this] {
        FollowPins();
        ArrangeLayouts();
    });
}

void UiSystem::AddCanvas(Canvas& canvas) { AddOnce(canvases, canvas); }
void UiSystem::RemoveCanvas(Canvas& canvas) { RemoveFrom(canvases, canvas); }
void UiSystem::AddLayout(Layout& layout) { AddOnce(layouts, layout); }
void UiSystem::RemoveLayout(Layout& layout) { RemoveFrom(layouts, layout); }
void UiSystem::AddPin(WorldPin& pin) { AddOnce(pins, pin); }
void UiSystem::RemovePin(WorldPin& pin) { RemoveFrom(pins, pin); }

// The comparison is strict: with a limit of 10 a canvas of order 9 loses its pins and one of order
// 10 keeps them. With no limit set, none are hidden.
bool UiSystem::PinsHiddenOn(const Canvas& canvas) const {
    return pinsHiddenBelow && canvas.SortOrder() < *pinsHiddenBelow;
}

void UiSystem::FollowPins() {
    // A copy, because moving a pin may lead to pins being added or removed, which would upset a
    // loop over `pins` itself.
    const std::vector<Ref<WorldPin>> following = pins;
    for (const Ref<WorldPin>& pin : following) {
        if (pin && pin->IsRunning()) Log::Catching("A world pin", [&] { pin->Follow(); });
    }
}

// Sorts by the overlay flag, then the sort order, then arrival. As false sorts before true, an
// overlay canvas of order 0 still draws after a plain one of order 5. The arrival number is
// unique, so the pointers are never compared.
std::vector<const Canvas*> UiSystem::SortedCanvases() const {
    // ties keep the order in which the canvases came
    std::vector<std::tuple<bool, int, std::size_t, const Canvas*>> keyed;
    keyed.reserve(canvases.size());
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsRunning()) {
            keyed.emplace_back(canvas->IsOverlay(), canvas->SortOrder(), keyed.size(), canvas.Get());
        }
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<const Canvas*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed) sorted.push_back(std::get<3>(entry));
    return sorted;
}

std::vector<UiSystem::Drawn> UiSystem::DrawOrder() const {
    std::vector<Drawn> drawn;
    for (const Canvas* canvas : SortedCanvases()) {
        // a canvas nested in another is still cut by the clips above it
        std::optional<Box> clip;
        // Starts at the parent, since Collect applies a clip on the canvas's own object.
        for (const Object* at = canvas->GetObject().Parent(); at; at = at->Parent()) {
            const Ref<ClipRect> clipper = at->Get<ClipRect>();
            const Ref<UiRect> rect = at->Get<UiRect>();
            if (!clipper || !clipper->IsEnabled() || !rect) continue;
            clip = clip ? clip->Intersect(rect->CanvasBox()) : rect->CanvasBox();
        }
        Collect(canvas->GetObject(), *canvas, clip, drawn);
    }
    return drawn;
}

// Goes depth first: an object's graphics come before its children's, and later siblings cover
// earlier ones. `clip` is passed by value, so what an object cuts away affects its own subtree and
// not its siblings.
void UiSystem::Collect(const Object& object, const Canvas& canvas, std::optional<Box> clip,
                       std::vector<Drawn>& out) const {
    // Leaves out the whole subtree, which hides it from the pointer too, as TopmostAt reads the
    // same list.
    if (const Ref<WorldPin> pin = object.Get<WorldPin>(); pin && pin->IsRunning() && pin->IsBehind()) return;
    if (const Ref<ClipRect> clipper = object.Get<ClipRect>(); clipper && clipper->IsEnabled()) {
        if (const Ref<UiRect> rect = object.Get<UiRect>()) {
            clip = clip ? clip->Intersect(rect->CanvasBox()) : rect->CanvasBox();
        }
    }
    for (const auto& behaviour : object.Behaviours()) {
        auto* graphic = dynamic_cast<Graphic*>(behaviour.get());
        if (!graphic || !graphic->IsRunning()) continue;
        const CanvasGroup::Effect effect = CanvasGroup::Above(object);
        out.push_back({graphic, &canvas, clip, effect.alpha, effect.blocksRaycasts});
    }
    for (const Object* child : object.Children()) {
        if (!child->IsActive()) continue;
        // a canvas of its own draws in its own place in the order
        if (const Ref<Canvas> nested = child->Get<Canvas>(); nested && nested->IsEnabled()) continue;
        // Also reached by a child whose own canvas is disabled; its graphics then belong to this
        // canvas.
        Collect(*child, canvas, clip, out);
    }
}

// Searches from the top down. The point is converted for each entry because clips and hit tests
// are in the units of that entry's canvas.
Graphic* UiSystem::TopmostAt(Vec2 screenPoint) const {
    const std::vector<Drawn> drawn = DrawOrder();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if (!it->graphic->IsRaycastTarget() || !it->blocksRaycasts) continue;
        const Vec2 point = it->canvas->FromScreen(screenPoint);
        if (it->clip && !it->clip->Contains(point)) continue;
        if (it->graphic->Hits(point)) return it->graphic;
    }
    return nullptr;
}

// Asks about the topmost hit alone, so a raycast target without a handler still covers a button
// beneath it.
Object* UiSystem::HandlerAt(Vec2 screenPoint) const {
    Graphic* hit = TopmostAt(screenPoint);
    return hit ? PointerRouter::HandlerAbove(&hit->GetObject()) : nullptr;
}

// The depth is negated so that an ascending sort puts the deepest first: depths 1, 3, 2 become -3,
// -2, -1. An outer layout thus finds the inner ones arranged. The list is complete before the
// first Rebuild, so a layout added meanwhile waits for the next pass.
void UiSystem::ArrangeLayouts() {
    // the deepest first, ties in the order they came
    std::vector<std::tuple<int, std::size_t, Layout*>> running;
    for (const Ref<Layout>& layout : layouts) {
        if (layout && layout->IsRunning())
            running.emplace_back(-Depth(layout->GetObject()), running.size(), layout.Get());
    }
    std::sort(running.begin(), running.end());
    for (const auto& entry : running) Log::Catching("Layout", [&] { std::get<2>(entry)->Rebuild(); });
}

// Adds to the mesh without clearing it; the caller does that, as UiRenderer::Draw does before each
// build.
void UiSystem::BuildMesh(UiMesh& mesh) {
    for (const Drawn& drawn : DrawOrder()) {
        mesh.SetScale(drawn.canvas->ScaleFactor());
        mesh.SetClip(drawn.clip);
        mesh.SetAlpha(drawn.alpha);
        Log::Catching("Drawing the interface", [&] { drawn.graphic->Fill(mesh); });
    }
    // Keeps the last graphic's clip and alpha from applying to whatever is added to the mesh
    // afterwards.
    mesh.SetClip(std::nullopt);
    mesh.SetAlpha(1);
}

}  // namespace engine
