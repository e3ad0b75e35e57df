/*
 * Appends a one-hot group to the observations already collected, after checking the value.
 */
#include "Learning/VectorSensor.h"

#include <string>

#include "Common/Errors.h"

namespace Zelbar::Learning {

void VectorSensor::AddOneHotObservation(int value, int range) {
    if (value < 0 || value >= range) {
        throw Zelbar::Common::InvalidOperationError("One-hot value " + std::to_string(value) +
                                                    " outside 0 .. " + std::to_string(range - 1));
    }
    // The group starts at the old end: with 2 entries held, value 1 of range 3 sets entry 3.
    const std::size_t start = _observations.size();
    _observations.resize(start + static_cast<std::size_t>(range), 0.0F);
    _observations[start + static_cast<std::size_t>(value)] = 1.0F;
}

}  // namespace Zelbar::Learning
