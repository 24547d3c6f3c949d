#include "sdk/PayManager.h"

#include "sdk/Publisher.h"

namespace Qv {

namespace {
void OpenPageIf(bool offered, std::string_view call, std::string_view page) {
    sdk::Publisher& publisher = sdk::Publisher::Get();
    publisher.Calls().Record(call);
    if (offered) publisher.Cards().Open({.kind = sdk::AdCard::Kind::Page, .name = std::string(page)});
}
}  // namespace

bool PayManager::IsSupportExit() { return sdk::Publisher::Get().Settings().supportsExit; }

void PayManager::OpenExitGame() { OpenPageIf(IsSupportExit(), "OpenExitGame", "exit"); }

bool PayManager::IsMoreGameBtn() { return sdk::Publisher::Get().Settings().moreGames; }

void PayManager::OpenMoreGame() { OpenPageIf(IsMoreGameBtn(), "OpenMoreGame", "more_games"); }

}  // namespace Qv
