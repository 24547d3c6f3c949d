/*
 * Takes the toilet values from the session's remote data; without it a use pays 0 and lasts 0
 * seconds.
 */
#include "hotel/cabins/ToiletController.h"

#include "core/data/GameData.h"
#include "hotel/parts/IHotelSession.h"

CabinsRoomController::UseParams ToiletController::StartParams() const {
    const RemoteData* remote = session ? session->Data().currentRemoteData : nullptr;
    if (!remote) return {};
    return {remote->toiletUseReward, remote->customerInToiletDuration, remote->customersPerToiletPaperPack};
}
