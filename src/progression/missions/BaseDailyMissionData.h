#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/money/Currency.h"
#include "engine/assets/Fields.h"
#include "engine/base/Event.h"
#include "progression/missions/DailyMissionType.h"

/// One mission of a hotel: its tiers as designer data, and its progress and tier in the preference store under the
/// hotel's prefix. Progress is never reset by the calendar; only a claim moves the mission to its next tier.
class BaseDailyMissionData {
public:
    static constexpr std::string_view kTimesKey = "DailyMissionTimes_";
    static constexpr std::string_view kCountsKey = "DailyMissionCounts_";
    static constexpr std::string_view kRewardMismatch = "数组长度不匹配";

    /// The hotel's name; the next reads come from the store, as another hotel's values may be cached.
    void SetPrefix(std::string value);
    const std::string& Prefix() const { return prefix; }

    /// The progress towards the current tier's target. Read once, then cached.
    float CompleteTimes() const;
    /// Written to the store at once. Raises ProgressChangeHandler, and FirstCompleteHandler on crossing the target.
    void SetCompleteTimes(float value);
    /// The current tier. Read once, then cached.
    int CompleteCounts() const;
    void SetCompleteCounts(int value);

    bool IsFinished() const { return CompleteCounts() >= static_cast<int>(targets.size()); }
    /// 0 once finished.
    float Target() const;
    /// A finished mission is complete.
    bool IsComplete() const { return CompleteTimes() >= Target(); }
    /// Dollars per unit of target; 0 once finished, and 0 with an error line for a tier without a rate.
    float Reward() const;

    /// The claim's step: progress 0, next tier, then ResetHandler.
    void Reset();
    /// The dollars of a claim, after which the mission has moved on; nothing while it is incomplete or finished.
    std::optional<float> Claim();

    engine::Event<> ProgressChangeHandler;
    engine::Event<> ResetHandler;
    /// Once for each tier, when the progress first reaches its target.
    engine::Event<> FirstCompleteHandler;

    // Designer fields.
    DailyMissionType missionType = DailyMissionType::custom;
    /// One for each tier.
    std::vector<float> targets;
    /// Dollars per unit of target, one for each tier.
    std::vector<float> rewardsCounts;
    /// Not read: every reward is in dollars.
    std::vector<Currency> rewawrdTypes;
    /// A format text; {0} receives the tier's target.
    std::string des;

    DESIGNER_FIELDS(missionType, targets, rewardsCounts, rewawrdTypes, des)

private:
    std::string Key(std::string_view kind) const;

    static constexpr float kUnread = -1;

    std::string prefix;
    mutable float _completeTimes = kUnread;
    mutable int _completeCounts = static_cast<int>(kUnread);
};
