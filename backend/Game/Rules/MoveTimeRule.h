#pragma once

#include <optional>
#include <string>

#include "Access/AccessPolicy.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// The thinking time a mover may write for itself: its clock only runs down, by at least what
// the server's own clock has counted since the turn began (less the latency allowance), except
// that a move made with less than the top-up left is written with the top-up. Once the server's
// clock has run out, no move is accepted.
class MoveTimeRule {
public:
    static constexpr double TopUpSeconds = 5.0;
    // Room for float rounding between clients.
    static constexpr double Epsilon = 0.001;

    // mostLeft: what the server's clock allows the mover to have left now, allowance included
    // (none when it has not recorded the turn's start).
    static std::optional<Access::Denial> Check(const std::string& mover, const Store::Json& before,
                                               const Store::Json& after,
                                               std::optional<double> mostLeft);
    // The mover's timeLeft member in a match document (null when missing).
    static const Store::Json& TimeLeftOf(const Store::Json& match, const std::string& mover);
};

}  // namespace Zelbar::Backend::Game::Rules
