#pragma once

class RewardController;

// Told when the untaken-reward list is empty: every reward has been taken.
class RewardControllerDelegate
{
public:
    virtual ~RewardControllerDelegate() = default;

    virtual void didTakeAllRewardInReawrdController(RewardController *) {}
};
