/*
 * Answers from the publisher settings whether the exit and more-games pages are offered, and opens
 * them as page cards. The exit card carries ToolManager::ApplicationExit as its confirm callback;
 * the more-games card carries none.
 */
#include "sdk/PayManager.h"

#include "sdk/Publisher.h"
#include "sdk/ToolManager.h"

namespace Qv {

namespace {
// The call is recorded before the check, so the record also holds requests for a page that is not
// offered.
void OpenPageIf(bool offered, std::string_view call, std::string_view page, std::function<void()> onConfirmed = {}) {
    sdk::Publisher& publisher = sdk::Publisher::Get();
    publisher.Calls().Record(call);
    if (!offered) return;
    publisher.Cards().Open(
        {.kind = sdk::AdCard::Kind::Page, .name = std::string(page), .onConfirmed = std::move(onConfirmed)});
}
}  // namespace

bool PayManager::IsSupportExit() { return sdk::Publisher::Get().Settings().supportsExit; }

void PayManager::OpenExitGame() { OpenPageIf(IsSupportExit(), "OpenExitGame", "exit", ToolManager::ApplicationExit); }

bool PayManager::IsMoreGameBtn() { return sdk::Publisher::Get().Settings().moreGames; }

void PayManager::OpenMoreGame() { OpenPageIf(IsMoreGameBtn(), "OpenMoreGame", "more_games"); }

}  // namespace Qv
