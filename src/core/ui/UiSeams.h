#pragma once

#include <functional>

class GameEventSystem;

/// What the interface frame asks of the session and the hotel loading, which fill these in when they start. Until
/// then the answers are the quiet ones: no session has begun, there is no bus, nothing is loading.
namespace UiSeams {

/// How far the hotel loading has got; the Loader's bar creeps towards a mark for each.
enum class LoadState { None = 0, LumKit = 1, SceneLoad = 2, Init = 3 };

/// Whether the player has touched the screen in this session.
std::function<bool()>& SessionStarted();
/// The event bus of the running session, or null.
std::function<GameEventSystem*()>& SessionEvents();
std::function<LoadState()>& CurrentLoadState();

}  // namespace UiSeams
