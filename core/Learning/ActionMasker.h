#pragma once

#include <span>
#include <vector>

namespace Zelbar::Learning {

// The actions an agent rules out for one decision. One discrete branch (0); every action starts
// enabled.
class ActionMasker {
public:
    explicit ActionMasker(int branchSize);

    // Throws InvalidOperationError for a branch other than 0 or an action outside the branch.
    void SetActionEnabled(int branch, int actionIndex, bool isEnabled);
    // Disables every listed action.
    void SetMask(int branch, std::span<const int> actionIndices);

    bool IsEnabled(int actionIndex) const;
    bool AllMasked() const;
    int BranchSize() const { return static_cast<int>(_enabled.size()); }

private:
    std::vector<bool> _enabled;
};

}  // namespace Zelbar::Learning
