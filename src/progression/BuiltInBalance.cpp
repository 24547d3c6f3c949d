/*
 * Fills the gaps in a remote configuration from the shipped tables. WithDefaults works on a copy,
 * and Fill loads a BalanceText asset only for a text that is empty, so a remote table that is
 * present replaces the shipped one whole.
 */
#include "progression/BuiltInBalance.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Asset.h"
#include "engine/base/Log.h"
#include "sdk/LumKitGameConfig.h"

// A file that cannot be opened gives an empty text, not an exception.
std::shared_ptr<BalanceText> BalanceText::FromFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    auto balance = std::make_shared<BalanceText>();
    balance->text = text.str();
    return balance;
}

namespace BuiltInBalance {

namespace {

// A missing table is a broken build, but the game still starts on the asset's own values.
void Fill(std::string& text, std::string address) {
    if (!text.empty()) return;
    // On a failed load the text stays empty, as the assignment is never reached.
    engine::Log::Catching("The built-in balance " + address,
                          [&] { text = engine::Asset<BalanceText>(std::move(address))->text; });
}

}  // namespace

LumKitGameConfig WithDefaults(const LumKitGameConfig& remote) {
    LumKitGameConfig config = remote;
    Fill(config.pricesBalance, "pricesBalance");
    Fill(config.customBalance, "customBalance");
    Fill(config.softOfferBalance, "softOfferBalance");
    return config;
}

}  // namespace BuiltInBalance
