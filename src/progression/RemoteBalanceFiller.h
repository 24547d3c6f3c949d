#pragma once

#include <vector>

#include "progression/RemoteData.h"

class IngameOfferData;
struct LumKitGameConfig;

/// Corrects the balance rows of the game-data asset from the remote tables, once at start-up.
class RemoteBalanceFiller {
public:
    /// The prices table and each section of the custom table stand alone: one that fails is logged and keeps what it
    /// had not yet changed, and the rest go on. An empty text changes nothing.
    static void FillBalance(std::vector<RemoteData>& remoteInfos, IngameOfferData& offerData,
                            const LumKitGameConfig& config);
};
