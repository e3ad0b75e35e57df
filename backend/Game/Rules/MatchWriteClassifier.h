#pragma once

#include <string>

#include "Game/Rules/MatchChanges.h"
#include "Store/Json.h"

namespace Zelbar::Backend::Game::Rules {

// The kinds of client writes to an open match.
enum class MatchWriteKind {
    NoChange,      // a retry or a repeated registration
    Join,          // {players, caller, isJoined}
    Ready,         // {players, caller, canStart}
    Invalidation,  // isInvalid and isEnded
    Spectator,     // spectators, by someone who is not a player
    Move,          // only fields a move writes
    Other,
};

// Names the kind of a write from who makes it and what it changes; whether the write is
// allowed is decided by the kind's rule.
class MatchWriteClassifier {
public:
    static MatchWriteKind Classify(const std::string& caller, const Store::Json& before,
                                   const FieldPaths& changes);
    // The fields a move of `mover` may change.
    static FieldPaths MoveFields(const std::string& mover);
    // Why a write of kind Other is refused.
    static std::string WhyNotAllowed(const std::string& caller, const Store::Json& before,
                                     const FieldPaths& changes);

private:
    static MatchWriteKind ClassifyPlayerWrite(const std::string& caller, const FieldPaths& changes);
};

}  // namespace Zelbar::Backend::Game::Rules
