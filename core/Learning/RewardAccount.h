#pragma once

namespace Zelbar::Learning {

// An agent's rewards as the agent runtime keeps them: the reward earned since its last decision
// and the episode's total. Setting replaces only the part since the last decision.
class RewardAccount {
public:
    void Add(float increment) {
        _reward += increment;
        _cumulative += increment;
    }
    void Set(float reward) {
        _cumulative += reward - _reward;
        _reward = reward;
    }
    float Reward() const { return _reward; }
    float Cumulative() const { return _cumulative; }
    // Hands over the reward since the last decision, as a decision is taken.
    float Take() {
        const float reward = _reward;
        _reward = 0.0F;
        return reward;
    }
    void Reset() { *this = RewardAccount(); }

private:
    float _reward = 0.0F;
    float _cumulative = 0.0F;
};

}  // namespace Zelbar::Learning
