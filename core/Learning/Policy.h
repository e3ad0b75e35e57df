#pragma once

#include <span>

namespace Zelbar::Learning {

// A network that scores every action of one discrete branch from an observation vector.
class Policy {
public:
    virtual ~Policy() = default;

    virtual int InputSize() const = 0;
    virtual int OutputSize() const = 0;
    // Unnormalised log-probabilities; observation has InputSize values, logits OutputSize.
    // Not reentrant: implementations may keep scratch buffers.
    virtual void Evaluate(std::span<const float> observation, std::span<float> logits) = 0;
};

}  // namespace Zelbar::Learning
