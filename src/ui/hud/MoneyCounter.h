#pragma once

#include "core/money/Currency.h"
#include "core/ui/LocalizedText.h"
#include "engine/Engine.h"

class GameSession;

/// A HUD counter of one currency's balance, in the short form of big numbers (1.5K).
class MoneyCounter : public engine::Behaviour {
public:
    void Initialize(GameSession& gameSession);

private:
    void Wallet_OnChange(Currency changed, float balance);
    void Show(float balance);

    engine::Ref<LocalizedText> text;
    Currency currency = Currency::Dollar;
    engine::Ref<GameSession> session;

    DESIGNER_FIELDS(text, currency)
};
