#pragma once

namespace Qv {

/// The platform's own exit dialog and more-games page, where the store has them.
class PayManager {
public:
    static bool IsSupportExit();
    static void OpenExitGame();
    static bool IsMoreGameBtn();
    static void OpenMoreGame();
};

}  // namespace Qv
