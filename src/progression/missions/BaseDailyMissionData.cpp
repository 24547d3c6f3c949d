/*
 * Keeps a mission's progress and tier cached over the preference store, under keys made of prefix,
 * kind and mission type, so SetPrefix must come before the first read. Writes go to the store and
 * the cache together. A claim works out the dollars of the current tier, then Reset moves on to
 * the next.
 */
#include "progression/missions/BaseDailyMissionData.h"

#include "core/debug/Debug.h"
#include "core/storage/PreferenceStore.h"

void BaseDailyMissionData::SetPrefix(std::string value) {
    prefix = std::move(value);
    _completeTimes = kUnread;
    _completeCounts = static_cast<int>(kUnread);
}

std::string BaseDailyMissionData::Key(std::string_view kind) const {
    std::string key = prefix;
    key += kind;
    key += engine::EnumName(missionType);
    return key;
}

float BaseDailyMissionData::CompleteTimes() const {
    if (_completeTimes == kUnread) _completeTimes = PreferenceStore::GetFloat(Key(kTimesKey), 0);
    return _completeTimes;
}

void BaseDailyMissionData::SetCompleteTimes(float value) {
    // Progress and target are both read before the write, so only the crossing raises
    // FirstCompleteHandler: with a target of 10, going from 8 to 12 raises it and 12 to 15 does
    // not.
    const float before = CompleteTimes();
    const float target = Target();
    PreferenceStore::SetFloat(Key(kTimesKey), value);
    _completeTimes = value;
    ProgressChangeHandler();
    if (before < target && value >= target) FirstCompleteHandler();
}

int BaseDailyMissionData::CompleteCounts() const {
    if (_completeCounts == static_cast<int>(kUnread)) _completeCounts = PreferenceStore::GetInt(Key(kCountsKey), 0);
    return _completeCounts;
}

void BaseDailyMissionData::SetCompleteCounts(int value) {
    PreferenceStore::SetInt(Key(kCountsKey), value);
    _completeCounts = value;
}

float BaseDailyMissionData::Target() const {
    if (IsFinished()) return 0;
    // A negative tier would come only from a hand-edited store; it reads as the first tier.
    return targets[static_cast<std::size_t>(std::max(CompleteCounts(), 0))];
}

float BaseDailyMissionData::Reward() const {
    if (IsFinished()) return 0;
    const auto tier = static_cast<std::size_t>(std::max(CompleteCounts(), 0));
    if (tier < rewardsCounts.size()) return rewardsCounts[tier];
    Debug::LogError(kRewardMismatch);
    return 0;
}

void BaseDailyMissionData::Reset() {
    SetCompleteTimes(0);
    SetCompleteCounts(CompleteCounts() + 1);
    // Raised last, so listeners already see the new tier and its zero progress.
    ResetHandler();
}

std::optional<float> BaseDailyMissionData::Claim() {
    // The target is looked at now, not when the claim was offered: a claim pays only for a tier it completes.
    if (IsFinished() || !IsComplete()) return std::nullopt;
    // Worked out before Reset changes the tier: a target of 10 at a rate of 5 gives 50.
    const float dollars = Reward() * Target();
    Reset();
    return dollars;
}
