#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "Match/MatchEntity.h"
#include "Match/MoveEntity.h"
#include "Match/Solo/AIs/AIable.h"

namespace Zelbar::Testing {

// An opponent with the helpers only: decisions belong to the real opponents.
class ProbeAI : public Match::Solo::AIs::AIable {
public:
    using AIable::AIable;
    void MakeDecision() override {}
};

// Arms an opponent with the match position, lets it decide and waits for its Behavior, whichever
// thread raises it.
inline Match::Solo::AIs::BehaviorResult DecideOnce(Match::Solo::AIs::AIable& ai,
                                                   const Match::MatchEntity& match) {
    auto promise = std::make_shared<std::promise<Match::Solo::AIs::BehaviorResult>>();
    auto future = promise->get_future();
    const auto subscription = ai.Behavior.Subscribe(
        [promise](const Match::Solo::AIs::BehaviorResult& result) { promise->set_value(result); });
    ai.MoveTokenRequest(match.tokens, match.TokensMap());
    ai.MakeDecision();
    if (future.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
        throw std::runtime_error("The opponent raised no Behavior");
    }
    ai.Behavior.Unsubscribe(subscription);
    return future.get();
}

inline Match::MoveEntity ToMove(const Match::Solo::AIs::AIBehaviorEntity& behavior) {
    const auto& to = *behavior.MoveTo;
    return Match::MoveEntity{behavior.MoveFrom->id, to.isOnGoal, to.positionX, to.positionY,
                             to.positionZ};
}

// The message of the error an opponent raised instead of a move ("" for a move).
inline std::string ErrorOf(const Match::Solo::AIs::BehaviorResult& result) {
    const auto* error = std::get_if<std::exception_ptr>(&result);
    if (error == nullptr) {
        return "";
    }
    try {
        std::rethrow_exception(*error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace Zelbar::Testing
