/*
 * Gives the rules one way to refuse a write: Deny joins one of the code constants with a message.
 * Clients compare the codes as text, so editing a string here changes what they must look for.
 */
#pragma once

#include <string>

#include "Access/AccessPolicy.h"

namespace Zelbar::Backend::Game::Rules {

// The error codes of refused game writes; clients decide by the code, people read the message.
namespace DenialCodes {
inline constexpr const char* PermissionDenied = "permission-denied";
inline constexpr const char* MatchClosed = "match-closed";
inline constexpr const char* MatchNotStarted = "match-not-started";
inline constexpr const char* MatchStarted = "match-started";
inline constexpr const char* MatchDecided = "match-decided";
inline constexpr const char* MatchUndecided = "match-undecided";
inline constexpr const char* NotYourTurn = "not-your-turn";
inline constexpr const char* IllegalMove = "illegal-move";
inline constexpr const char* TimeNotAllowed = "time-not-allowed";
inline constexpr const char* WrongWinner = "wrong-winner";
inline constexpr const char* InvalidValue = "invalid-value";
inline constexpr const char* UnknownField = "unknown-field";
inline constexpr const char* TooManySpectators = "too-many-spectators";
inline constexpr const char* NotFound = "not-found";
}  // namespace DenialCodes

// The message comes by value and is moved on, so literals and concatenated strings both work.
// RuleViolation keeps its code as a bare pointer until it calls this, which the constants above
// allow because string literals live as long as the program.
inline Access::Denial Deny(const char* code, std::string message) {
    return Access::Denial{code, std::move(message)};
}

}  // namespace Zelbar::Backend::Game::Rules
