#include "Game/Rules/MatchWriteClassifier.h"

#include <algorithm>

#include "Game/Common/MatchDocuments.h"

namespace Zelbar::Backend::Game::Rules {

std::set<std::string> MatchWriteClassifier::MoveFields(const std::string& mover) {
    return {"previousMovedToken",
            "players." + mover + ".timeLeft",
            "records",
            "tokens",
            "turnCount",
            "turnPlayerId",
            "winner",
            "isPerfectGame",
            "isRepetition"};
}

MatchWriteKind MatchWriteClassifier::ClassifyPlayerWrite(const std::string& caller,
                                                         const std::set<std::string>& changes) {
    const std::string own = "players." + caller + ".";
    if (changes == std::set<std::string>{own + "isJoined"}) {
        return MatchWriteKind::Join;
    }
    if (changes == std::set<std::string>{own + "canStart"}) {
        return MatchWriteKind::Ready;
    }
    if (changes == std::set<std::string>{"isEnded", "isInvalid"}) {
        return MatchWriteKind::Invalidation;
    }
    const auto moveFields = MoveFields(caller);
    return std::includes(moveFields.begin(), moveFields.end(), changes.begin(), changes.end())
               ? MatchWriteKind::Move
               : MatchWriteKind::Other;
}

MatchWriteKind MatchWriteClassifier::Classify(const std::string& caller, const Store::Json& before,
                                              const std::set<std::string>& changes) {
    if (changes.empty()) {
        return MatchWriteKind::NoChange;
    }
    if (Common::MatchDocuments::IsPlayer(before, caller)) {
        return ClassifyPlayerWrite(caller, changes);
    }
    return changes == std::set<std::string>{"spectators"} ? MatchWriteKind::Spectator
                                                          : MatchWriteKind::Other;
}

std::string MatchWriteClassifier::Joined(const std::set<std::string>& paths) {
    std::string text;
    for (const auto& path : paths) {
        text += (text.empty() ? "" : ", ") + path;
    }
    return text;
}

std::string MatchWriteClassifier::WhyNotAllowed(const std::string& caller,
                                                const Store::Json& before,
                                                const std::set<std::string>& changes) {
    if (!Common::MatchDocuments::IsPlayer(before, caller)) {
        return "only the match's players may change " + Joined(changes) +
               "; a spectator may only add itself to spectators";
    }
    auto allowed = MoveFields(caller);
    allowed.insert({"players." + caller + ".isJoined", "players." + caller + ".canStart",
                    "isInvalid", "isEnded"});
    std::set<std::string> refused;
    std::set_difference(changes.begin(), changes.end(), allowed.begin(), allowed.end(),
                        std::inserter(refused, refused.begin()));
    if (refused.empty()) {
        return "a write is one join, ready, invalidation (isInvalid with isEnded) or move; "
               "this one changes " +
               Joined(changes);
    }
    return "a player may not change " + Joined(refused);
}

}  // namespace Zelbar::Backend::Game::Rules
