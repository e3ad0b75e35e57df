#pragma once

#include <vector>

namespace Zelbar::Learning {

// Accumulates the observation vector an agent hands to the policy.
class VectorSensor {
public:
    void AddObservation(float value) { _observations.push_back(value); }
    // range values, all 0 but a 1 at value. Throws InvalidOperationError for a value outside
    // 0 .. range - 1: a silent all-zero group would feed the network a position that never was.
    void AddOneHotObservation(int value, int range);

    const std::vector<float>& Observations() const { return _observations; }
    void Clear() { _observations.clear(); }

private:
    std::vector<float> _observations;
};

}  // namespace Zelbar::Learning
