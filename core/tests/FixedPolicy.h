/*
 * Stands in for a trained network in tests: it answers with preset logits and records the
 * observation it was asked about.
 */
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "Learning/Policy.h"

namespace Zelbar::Testing {

// A policy whose logits the test fixes, whatever the observation.
class FixedPolicy : public Learning::Policy {
public:
    explicit FixedPolicy(std::vector<float> logits, int inputSize)
        : Logits(std::move(logits)), _inputSize(inputSize) {}

    int InputSize() const override { return _inputSize; }
    int OutputSize() const override { return static_cast<int>(Logits.size()); }
    // The output span must hold at least OutputSize() values, since std::copy checks no bounds.
    // The observation is copied, so a test can read it after the caller's buffer is gone.
    void Evaluate(std::span<const float> observation, std::span<float> logits) override {
        LastObservation.assign(observation.begin(), observation.end());
        std::copy(Logits.begin(), Logits.end(), logits.begin());
    }

    std::vector<float> Logits;
    std::vector<float> LastObservation;

private:
    int _inputSize;
};

}  // namespace Zelbar::Testing
