// Turning reward points into rubies and items: one reward for each full gauge, from a ring of slots.
#pragma once

namespace orvell {

class SaveData;

constexpr int kPointsPerReward = 100;

/// What the gauge has to show: the points and the next slot as they were before any were cashed in.
struct RewardTally {
    int points = 0;
    int slot = 0;

    bool earnsReward() const { return points >= kPointsPerReward; }
    /// The tally once its first reward has been taken.
    RewardTally afterReward() const;
};

/// Grants every reward that the save's points have earned, and stores what is left over with the slot that
/// comes next. Nothing is left for the gauge's animation to do, so it may be cut short at any time.
RewardTally cashInRewardPoints(SaveData& save);

}  // namespace orvell
