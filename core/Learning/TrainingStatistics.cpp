/*
 * Keeps a running total and count per key, from which Mean divides on demand; RecordGame feeds its
 * four keys through Add.
 */
#include "Learning/TrainingStatistics.h"

namespace Zelbar::Learning {

void TrainingStatistics::Add(const std::string& key, float value) {
    Sum& sum = _sums[key];
    sum.total += value;
    ++sum.count;
}

double TrainingStatistics::Mean(const std::string& key) const {
    const auto it = _sums.find(key);
    return it == _sums.end() || it->second.count == 0
               ? 0.0
               : it->second.total / static_cast<double>(it->second.count);
}

long long TrainingStatistics::Count(const std::string& key) const {
    const auto it = _sums.find(key);
    return it == _sums.end() ? 0 : it->second.count;
}

// Zeros are recorded too, so each mean is a share of all games: a perfect win by the first mover
// adds 1, 0, 1, 0.
void TrainingStatistics::RecordGame(bool firstMoverWon, bool isPerfect) {
    Add(WinnerFirst, firstMoverWon ? 1.0F : 0.0F);
    Add(WinnerSecond, firstMoverWon ? 0.0F : 1.0F);
    Add(PerfectFirst, firstMoverWon && isPerfect ? 1.0F : 0.0F);
    Add(PerfectSecond, !firstMoverWon && isPerfect ? 1.0F : 0.0F);
}

}  // namespace Zelbar::Learning
