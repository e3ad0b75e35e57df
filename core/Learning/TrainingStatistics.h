#pragma once

#include <map>
#include <string>

namespace Zelbar::Learning {

// Named training figures, each the mean of the values recorded since the last reset.
class TrainingStatistics {
public:
    static constexpr const char* WinnerFirst = "ZelbarWinner/First";
    static constexpr const char* WinnerSecond = "ZelbarWinner/Second";
    static constexpr const char* PerfectFirst = "ZelbarPerfect/First";
    static constexpr const char* PerfectSecond = "ZelbarPerfect/Second";

    void Add(const std::string& key, float value);
    // 0 for a key nothing was recorded under.
    double Mean(const std::string& key) const;
    long long Count(const std::string& key) const;
    void Reset() { _sums.clear(); }

    // The four figures of one finished game.
    void RecordGame(bool firstMoverWon, bool isPerfect);

private:
    struct Sum {
        double total = 0.0;
        long long count = 0;
    };
    std::map<std::string, Sum> _sums;
};

}  // namespace Zelbar::Learning
