/*
 * Collects what the Inject functions report in a queue and, in each input step, moves it into the
 * touches, keys, pointer and pinch factor that the other functions read. Both sides reach the same
 * InputState through State(), and Latch is where arrivals become visible. An arrival that would
 * hide a press or release from the current frame ends the step, and waits in the queue with all
 * that follow it. Quick taps are thus spread over several frames rather than lost.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/scene/Application.h"

namespace engine {

namespace {

/// Fingers closer than this give no pinch: their spread is too small to measure a change by.
constexpr float kLeastPinchSpread = 1;

/// What arrived since the last input step, in order.
struct Arrival {
    // The kind decides which fields count: finger and position for Press, Move and Release,
    // notches for Wheel, key and down for Key, and none for ReleaseAll.
    enum class Kind { Press, Move, Release, Wheel, Key, ReleaseAll };
    Kind kind;
    std::int64_t finger = 0;
    Vec2 position{0};
    float notches = 0;
    Key key = Key::Escape;
    bool down = false;
};

// `down` lasts from frame to frame, while the other two mark a change in this frame and are
// cleared by the next step. ChangeKey never lets both marks be set at once.
struct KeyState {
    bool down = false;
    bool pressed = false;
    bool released = false;
};

/// The state that a frame reads, and the arrivals that wait for the next input step.
class InputState {
public:
    // Keys are found by their enum value, so the values of Key must run from 0 without gaps.
    InputState() : keys(EnumMembers<Key>().size()) {
        // The system holds `this`, so the state must stay where it is for as long as the
        // application may run the step.
        Application::Current().AddSystem(Phase::Input, [this] { Latch(); });
    }

    void Add(const Arrival& arrival) { arrivals.push_back(arrival); }

    const std::vector<Touch>& Touches() const { return touches; }
    Vec2 Pointer() const { return pointer; }
    float PinchScale() const { return pinchScale; }
    // Null for a value outside the enum. The reading functions then answer false, and InjectKey
    // refuses the key.
    const KeyState* StateOf(Key key) const {
        const auto index = static_cast<std::size_t>(key);
        return index < keys.size() ? &keys[index] : nullptr;
    }

    bool logged = false;

private:
    void Latch() {
        // The marks of the last frame go before any arrival is applied, because Press, Release and
        // ChangeKey refuse by them. Left standing, they would block the queue for good.
        std::erase_if(touches, [](const Touch& touch) { return touch.released; });
        for (Touch& touch : touches) touch.pressed = false;
        for (KeyState& key : keys) key.pressed = key.released = false;
        wheelNotches = 0;

        // Counts the arrivals accepted before the first refusal. With press, release and press of
        // one finger queued, the first frame takes the press, the second the release and the third
        // the new press.
        std::size_t taken = 0;
        while (taken < arrivals.size() && Apply(arrivals[taken])) ++taken;
        arrivals.erase(arrivals.begin(), arrivals.begin() + static_cast<std::ptrdiff_t>(taken));

        // A finger lifted in this frame is still listed, so the place where it was lifted is what
        // remains once the list is empty.
        if (!touches.empty()) pointer = touches.front().position;
        // Fingers that go from 100 to 120 pixels apart during one notch give 1.2 * 1.1 = 1.32.
        // FingerSpread also stores the distance for the next frame, so it must run exactly once a
        // step.
        pinchScale = FingerSpread() * std::pow(Input::kWheelPinchStep, wheelNotches);
    }

    /// False when the arrival would undo a press or release of this frame: it waits for the next one, and so does
    /// everything after it, to keep the order.
    bool Apply(const Arrival& arrival) {
        switch (arrival.kind) {
            case Arrival::Kind::Press:
                return Press(arrival.finger, arrival.position);
            case Arrival::Kind::Move:
                // Moves are never held back: one that follows a press in the same frame changes
                // the position and leaves `start` alone.
                if (Touch* touch = Held(arrival.finger)) touch->position = arrival.position;
                return true;
            case Arrival::Kind::Release:
                return Release(arrival.finger, arrival.position);
            case Arrival::Kind::Wheel:
                wheelNotches += arrival.notches;
                if (logged) Log::Info(fmt::format("Input: wheel {}", arrival.notches));
                return true;
            case Arrival::Kind::Key:
                return ChangeKey(arrival.key, arrival.down);
            case Arrival::Kind::ReleaseAll:
                return ReleaseAll();
        }
        return true;
    }

    bool Press(std::int64_t finger, Vec2 position) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        // The finger was lifted in this frame and its entry is still listed. The new press waits
        // until the next step has removed that entry.
        if (found != touches.end() && found->released) return false;
        if (found != touches.end()) {
            found->position = position;
            return true;
        }
        // Adding at the end keeps the earliest finger first, on which the pointer and the pinch
        // rely.
        touches.push_back({.finger = finger, .position = position, .start = position, .pressed = true});
        if (logged) Log::Info(fmt::format("Input: finger {} down at ({:.1f}, {:.1f})", finger, position.x, position.y));
        return true;
    }

    bool Release(std::int64_t finger, Vec2 position) {
        Touch* touch = Held(finger);
        // Counts as handled, since a refusal would hold up the queue for a finger that is not
        // there.
        if (!touch) return true;
        if (touch->pressed) return false;
        touch->position = position;
        touch->released = true;
        if (logged) Log::Info(fmt::format("Input: finger {} up at ({:.1f}, {:.1f})", finger, position.x, position.y));
        return true;
    }

    bool ChangeKey(Key key, bool down) {
        KeyState& state = keys[static_cast<std::size_t>(key)];
        if (state.down == down) return true;
        // A key that went down in this frame can't come up in it, and one that came up can't go
        // down again.
        if (down ? state.released : state.pressed) return false;
        state.down = down;
        (down ? state.pressed : state.released) = true;
        if (logged) Log::Info(fmt::format("Input: key {} {}", EnumName(key), down ? "down" : "up"));
        return true;
    }

    bool ReleaseAll() {
        // Checked before anything is changed, so that either everything is lifted or nothing is.
        // Past this point no release can be refused, which is why the results of Release and
        // ChangeKey are not looked at.
        const bool pressedNow = std::ranges::any_of(touches, [](const Touch& t) { return t.pressed; }) ||
                                std::ranges::any_of(keys, [](const KeyState& k) { return k.pressed; });
        if (pressedNow) return false;
        for (Touch& touch : touches) {
            if (!touch.released) Release(touch.finger, touch.position);
        }
        for (std::size_t key = 0; key < keys.size(); ++key) ChangeKey(static_cast<Key>(key), false);
        return true;
    }

    // The pointer leads into `touches`, so it is good only until a touch is added or removed.
    Touch* Held(std::int64_t finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found != touches.end() && !found->released ? &*found : nullptr;
    }

    /// The change of the first two fingers' distance since the last frame; 1 unless the same two were there then.
    float FingerSpread() {
        if (touches.size() < 2) {
            spreadPair.reset();
            return 1;
        }
        const std::pair pair{touches[0].finger, touches[1].finger};
        const float spread = glm::distance(touches[0].position, touches[1].position);
        // Another pair of fingers has another distance, and comparing the two would make the zoom
        // jump. When the first of three fingers is gone, the other two give 1 in their first frame
        // as a pair and are measured from the next.
        const bool measurable = spreadPair == pair && lastSpread >= kLeastPinchSpread && spread >= kLeastPinchSpread;
        // From 200 to 250 pixels is 1.25.
        const float scale = measurable ? spread / lastSpread : 1;
        // Stored even when nothing could be measured, so that the next frame has something to
        // compare with.
        spreadPair = pair;
        lastSpread = spread;
        return scale;
    }

    std::vector<Arrival> arrivals;
    std::vector<Touch> touches;
    std::vector<KeyState> keys;
    Vec2 pointer{0};
    float wheelNotches = 0;
    float pinchScale = 1;
    std::optional<std::pair<std::int64_t, std::int64_t>> spreadPair;
    float lastSpread = 0;
};

InputState& State() { return Service<InputState>(); }

// Keeps NaN and infinity out of the queue, from where they would spread into the pointer and the
// pinch factor.
bool IsFinite(Vec2 position, std::string_view what) {
    if (std::isfinite(position.x) && std::isfinite(position.y)) return true;
    Log::Error(fmt::format("Input: a {} at a position that is not finite is dropped", what));
    return false;
}

}  // namespace

namespace Input {

const std::vector<Touch>& Touches() { return State().Touches(); }
int TouchCount() { return static_cast<int>(Touches().size()); }

// The reference leads into the list that the input step changes, so it should not be kept beyond
// the frame.
const Touch& TouchAt(int index) {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range(fmt::format("There is no touch {}: {} fingers are on the screen", index, TouchCount()));
    }
    return Touches()[static_cast<std::size_t>(index)];
}

Vec2 PointerPosition() { return State().Pointer(); }
// Looks at the first listed finger alone. If that one is lifted while a second is held, this is
// false for the frame and true in the next, when the second has become the first; PointerPressed
// stays false, as that finger went down earlier.
bool IsPointerDown() { return !Touches().empty() && !Touches().front().released; }
bool PointerPressed() { return !Touches().empty() && Touches().front().pressed; }
bool PointerReleased() { return !Touches().empty() && Touches().front().released; }
float PinchScale() { return State().PinchScale(); }

bool IsKeyDown(Key key) {
    const KeyState* state = State().StateOf(key);
    return state && state->down;
}

bool KeyPressed(Key key) {
    const KeyState* state = State().StateOf(key);
    return state && state->pressed;
}

void InjectPress(std::int64_t finger, Vec2 position) {
    if (IsFinite(position, "press"))
        State().Add({.kind = Arrival::Kind::Press, .finger = finger, .position = position});
}

void InjectMove(std::int64_t finger, Vec2 position) {
    if (IsFinite(position, "move")) State().Add({.kind = Arrival::Kind::Move, .finger = finger, .position = position});
}

void InjectRelease(std::int64_t finger, Vec2 position) {
    if (IsFinite(position, "release")) {
        State().Add({.kind = Arrival::Kind::Release, .finger = finger, .position = position});
    }
}

void InjectWheel(float notches) {
    // One such value would make the whole sum of the frame's notches, and so the pinch factor,
    // useless.
    if (!std::isfinite(notches)) {
        Log::Error("Input: a wheel turn that is not finite is dropped");
        return;
    }
    State().Add({.kind = Arrival::Kind::Wheel, .notches = notches});
}

void InjectKey(Key key, bool down) {
    // Refused before it is queued, because ChangeKey uses the key as an index without checking it.
    if (!State().StateOf(key)) {
        Log::Error(fmt::format("Input: there is no key {}", static_cast<int>(key)));
        return;
    }
    State().Add({.kind = Arrival::Kind::Key, .key = key, .down = down});
}

// Takes its place in the queue like the rest, so presses that arrived earlier are still seen by a
// frame before they are lifted.
void InjectReleaseAll() { State().Add({.kind = Arrival::Kind::ReleaseAll}); }

// Works on arrivals as a step takes them in, so those already waiting are logged as well.
void SetLogged(bool logged) { State().logged = logged; }

}  // namespace Input
}  // namespace engine
