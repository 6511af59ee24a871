// Cashing in reward points.
#include "play/rewards/RewardPoints.h"

#include <algorithm>

#include "app/VarList.h"
#include "app/save/SaveData.h"

namespace orvell {
namespace {

// The item and the rubies are independent, so one slot may grant both, either or neither. A
// negative ruby count is taken as 0 and so cannot lower the balance.
void grantReward(SaveData& save, int slot) {
    const VarList& variables = *VarList::getInstance();
    const int kind = variables.getGameReward_ItemKind(slot);
    if (kind == REWARD_FIRE_BALL) save.addAmount(kFireBallStock, 1);
    if (kind == REWARD_SAME_COLOR) save.addAmount(kSameColorStock, 1);
    save.addAmount(kRubies, std::max(variables.getGameReward_RubyCnt(slot), 0));
}

}  // namespace

RewardTally RewardTally::afterReward() const {
    // The slot wraps, so the last one is followed by slot 0.
    return {points - kPointsPerReward, (slot + 1) % kGameRewardSlotCount};
}

RewardTally cashInRewardPoints(SaveData& save) {
    const RewardTally before{save.getAmount(kRewardPoints), save.getAmount(kNextRewardSlot)};
    if (!before.earnsReward()) return before;

    RewardTally left = before;
    // With 250 points this grants two rewards from consecutive slots and leaves 50 points.
    for (; left.earnsReward(); left = left.afterReward()) {
        grantReward(save, left.slot);
    }
    save.setAmount(kRewardPoints, left.points);
    save.setAmount(kNextRewardSlot, left.slot);
    return before;
}

}  // namespace orvell
