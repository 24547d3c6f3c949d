#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct LumKitGameConfig;

/// One of the game's own balance tables, shipped as a JSON text under assets/balance, named like the remote field.
class BalanceText {
public:
    static constexpr std::string_view kFolder = "balance";
    static std::shared_ptr<BalanceText> FromFile(const std::filesystem::path& file);

    std::string text;
};

namespace BuiltInBalance {

/// The configuration with the game's own table in place of every balance text that the remote one left empty.
LumKitGameConfig WithDefaults(const LumKitGameConfig& remote);

}  // namespace BuiltInBalance
