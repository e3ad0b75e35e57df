#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Zelbar::Tests {

// The value at `fraction` (0.5 for the median) of the measured values, nearest rank.
inline double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

}  // namespace Zelbar::Tests
