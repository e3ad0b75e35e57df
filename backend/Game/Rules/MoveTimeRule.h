#pragma once

#include <optional>
#include <string>

#include "Access/AccessPolicy.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// The thinking time a mover may write for itself: its clock only runs down, except that a
// move made with less than the top-up left is written with the top-up.
class MoveTimeRule {
public:
    static constexpr double TopUpSeconds = 5.0;
    // Room for float rounding between clients.
    static constexpr double Epsilon = 0.001;

    static std::optional<Access::Denial> Check(const std::string& mover, const Store::Json& before,
                                               const Store::Json& after);
    // The mover's timeLeft member in a match document (null when missing).
    static const Store::Json& TimeLeftOf(const Store::Json& match, const std::string& mover);
};

}  // namespace Zelbar::Backend::Game::Rules
