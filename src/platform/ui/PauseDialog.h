#pragma once

#include "engine/ui/CanvasGroup.h"

namespace QV::UI {

/// What both exit dialogs do alike: catch the input and stop game time while open, and quit in order. Interface
/// animations and the real-time polls go on meanwhile. A closed dialog is also inactive, so that whoever looks for
/// it, the scripted player too, finds it only while it is open.
class PauseDialog {
public:
    /// Shows the dialog and sets the time scale to 0, remembering the one before.
    static void Open(engine::Object& dialog, engine::CanvasGroup* group);
    /// Hides it and gives back the remembered time scale.
    static void Close(engine::Object& dialog, engine::CanvasGroup* group);
    /// Through the platform, so that the application ends in order and the game can save on the way out.
    static void Quit();
};

}  // namespace QV::UI
