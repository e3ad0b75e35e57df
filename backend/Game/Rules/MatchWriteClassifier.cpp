/*
 * Sorts a write to a match by the set of fields it changed and by whether the caller plays in that
 * match. Join, ready, invalidation and spectator writes need an exact set of paths, while a move
 * may change any part of the move fields. Only paths are looked at, so a Move still needs its
 * values checked elsewhere. WhyNotAllowed words the refusal from the same sets.
 */
#include "Game/Rules/MatchWriteClassifier.h"

#include <algorithm>

#include "Game/Common/MatchDocuments.h"

namespace Zelbar::Backend::Game::Rules {

FieldPaths MatchWriteClassifier::MoveFields(const std::string& mover) {
    // Only the mover's own timeLeft is listed, so changing the opponent's clock never counts as a
    // move.
    return {{"previousMovedToken"},
            {"players", mover, "timeLeft"},
            {"records"},
            {"tokens"},
            {"turnCount"},
            {"turnPlayerId"},
            {"winner"},
            {"isPerfectGame"},
            {"isRepetition"}};
}

MatchWriteKind MatchWriteClassifier::ClassifyPlayerWrite(const std::string& caller,
                                                         const FieldPaths& changes) {
    if (changes == FieldPaths{{"players", caller, "isJoined"}}) {
        return MatchWriteKind::Join;
    }
    if (changes == FieldPaths{{"players", caller, "canStart"}}) {
        return MatchWriteKind::Ready;
    }
    if (changes == FieldPaths{{"isEnded"}, {"isInvalid"}}) {
        return MatchWriteKind::Invalidation;
    }
    const auto moveFields = MoveFields(caller);
    // std::includes needs both ranges sorted the same way, which the two sets guarantee. A change
    // of tokens alone is already a Move.
    return std::includes(moveFields.begin(), moveFields.end(), changes.begin(), changes.end())
               ? MatchWriteKind::Move
               : MatchWriteKind::Other;
}

MatchWriteKind MatchWriteClassifier::Classify(const std::string& caller, const Store::Json& before,
                                              const FieldPaths& changes) {
    if (changes.empty()) {
        return MatchWriteKind::NoChange;
    }
    // Membership is read from the document before the write, so callers cannot make themselves
    // players with the write being judged.
    if (Common::MatchDocuments::IsPlayer(before, caller)) {
        return ClassifyPlayerWrite(caller, changes);
    }
    return changes == FieldPaths{{"spectators"}} ? MatchWriteKind::Spectator
                                                 : MatchWriteKind::Other;
}

std::string MatchWriteClassifier::WhyNotAllowed(const std::string& caller,
                                                const Store::Json& before,
                                                const FieldPaths& changes) {
    if (!Common::MatchDocuments::IsPlayer(before, caller)) {
        return "only the match's players may change " + MatchChanges::Describe(changes) +
               "; a spectator may only add itself to spectators";
    }
    auto allowed = MoveFields(caller);
    allowed.insert({{"players", caller, "isJoined"},
                    {"players", caller, "canStart"},
                    {"isInvalid"},
                    {"isEnded"}});
    FieldPaths refused;
    // Keeps the changes that no kind of player write may contain: for turnCount with roomId, the
    // message names just roomId.
    std::set_difference(changes.begin(), changes.end(), allowed.begin(), allowed.end(),
                        std::inserter(refused, refused.begin()));
    // Each field is allowed in some write, but not in this combination, such as isJoined with
    // canStart, or isEnded without isInvalid.
    if (refused.empty()) {
        return "a write is one join, ready, invalidation (isInvalid with isEnded) or move; "
               "this one changes " +
               MatchChanges::Describe(changes);
    }
    return "a player may not change " + MatchChanges::Describe(refused);
}

}  // namespace Zelbar::Backend::Game::Rules
