#pragma once

#include <optional>
#include <string>

#include "Access/AccessPolicy.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Rules {

// "endedMatches"/<matchId>: a player of a match that a move has decided reports its end with
// {id, winner}. Writing the same report again is fine (clients retry), also after the backend
// has closed the match.
class EndedMatchRule {
public:
    explicit EndedMatchRule(Store::DocumentStore& store) : _store(store) {}

    std::optional<Access::Denial> Check(const std::string& caller, const Store::DocumentKey& key,
                                        const std::optional<Store::Json>& before,
                                        const std::optional<Store::Json>& after) const;

private:
    static std::optional<Access::Denial> CheckShape(const std::string& matchId,
                                                    const Store::Json& report);
    static std::optional<Access::Denial> CheckAgainstMatch(const std::string& caller,
                                                           const Store::Json& match,
                                                           const Store::Json& report);
    // The winner a report must name: the match's winner, null for a draw by repetition.
    static Store::Json WinnerOf(const Store::Json& match);

    Store::DocumentStore& _store;
};

}  // namespace Zelbar::Backend::Game::Rules
