/*
 * Keeps one flag for each action of a single branch, all enabled at first. SetMask disables
 * actions through SetActionEnabled, so both apply the same checks.
 */
#include "Learning/ActionMasker.h"

#include <algorithm>
#include <string>

#include "Common/Errors.h"

namespace Zelbar::Learning {

using Zelbar::Common::InvalidOperationError;

ActionMasker::ActionMasker(int branchSize) : _enabled(static_cast<std::size_t>(branchSize), true) {}

void ActionMasker::SetActionEnabled(int branch, int actionIndex, bool isEnabled) {
    if (branch != 0) {
        throw InvalidOperationError("Invalid branch: " + std::to_string(branch));
    }
    if (actionIndex < 0 || actionIndex >= BranchSize()) {
        throw InvalidOperationError("Invalid actionIndex: " + std::to_string(actionIndex));
    }
    _enabled[static_cast<std::size_t>(actionIndex)] = isEnabled;
}

void ActionMasker::SetMask(int branch, std::span<const int> actionIndices) {
    // Indices take effect one by one: if one throws, those before it stay disabled. An empty list
    // does not check the branch.
    for (const int actionIndex : actionIndices) {
        SetActionEnabled(branch, actionIndex, false);
    }
}

bool ActionMasker::IsEnabled(int actionIndex) const {
    // An index outside the branch reads as disabled and does not throw.
    return actionIndex >= 0 && actionIndex < BranchSize() &&
           _enabled[static_cast<std::size_t>(actionIndex)];
}

bool ActionMasker::AllMasked() const {
    // Also true for a branch of size zero.
    return std::none_of(_enabled.begin(), _enabled.end(), [](bool enabled) { return enabled; });
}

}  // namespace Zelbar::Learning
