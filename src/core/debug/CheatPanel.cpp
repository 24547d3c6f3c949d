/*
 * Wires the panel's buttons to handlers that act at once on the running game: money goes through
 * the session's hotel, the ad switch through the platform's SDK, the mission log through the daily
 * mission controller. Opening is gated by the package mode, while the handlers check just for the
 * objects they work on.
 */
#include "core/debug/CheatPanel.h"

#include "characters/money/MoneySourceTarget.h"
#include "core/money/Price.h"
#include "core/session/GameSession.h"
#include "engine/base/Random.h"
#include "engine/ui/Label.h"
#include "hotel/Hotel.h"
#include "platform/SDKManager.h"
#include "progression/missions/DailyMissionController.h"

void CheatPanel::OnCreate() {
    if (btnClose) btnClose->OnClick.Add(this, &CheatPanel::Close);
    if (btnMoney) btnMoney->OnClick.Add(this, &CheatPanel::Money);
    if (btnAd) btnAd->OnClick.Add(this, &CheatPanel::AdState);
    if (btnDebug) btnDebug->OnClick.Add(this, &CheatPanel::DebugLog);
    if (btnShow) btnShow->OnClick.Add(this, &CheatPanel::Show);
}

void CheatPanel::OnDestroy() {
    // Takes back what OnCreate subscribed, so a button that outlives the panel does not call into
    // it.
    for (const auto& button : {btnClose, btnMoney, btnAd, btnDebug, btnShow})
        if (button) button->OnClick.RemoveAll(this);
}

void CheatPanel::Show() {
    const QV::PackageMode mode = QV::SDKManager::PcgMode();
    if (mode != QV::PackageMode::sucai && mode != QV::PackageMode::cheat) return;
    // The label is brought up to date before the panel is seen, as the test mode is kept in the
    // SDK and not here.
    ShowAdState();
    SetActive(true);
}

void CheatPanel::Close() { SetActive(false); }

void CheatPanel::Money() {
    const engine::Ref<GameSession> current = *session;
    ::Hotel* hotel = current ? current->Hotel() : nullptr;
    if (!hotel) return;
    const engine::Ref<engine::Object> player = hotel->PlayerObject();
    // Without a player the drop falls back to the hotel's own position.
    const engine::Vec3 at = (player ? player->Position() : hotel->Position()) + engine::Vec3{0, kDropHeight, 0};
    // The upper bound is kBillsMax + 1 so that 17 bills can come up too.
    hotel->DropFixedMoney(Price(Currency::Dollar, kMoneyAmount), at, MoneySourceTarget::Instant_Offer,
                          engine::Random::Range(kBillsMin, kBillsMax + 1), kCollectDelay, kDropForce);
}

void CheatPanel::AdState() {
    QV::SDKManager::SetTestMode(!QV::SDKManager::TestMode());
    ShowAdState();
}

void CheatPanel::ShowAdState() {
    // Inactive children are searched as well, because Show refreshes the label while the panel is
    // still switched off.
    const engine::Ref<engine::Label> label =
        btnAd ? btnAd->InChildren<engine::Label>(engine::Search::IncludeInactive) : nullptr;
    if (label) label->SetText(std::string(QV::SDKManager::TestMode() ? kAdTestOnText : kAdTestOffText));
}

void CheatPanel::DebugLog() {
    if (const auto missions = DailyMissionController::Ins()) missions->DebugData();
}
