#pragma once

#include <memory>
#include <string>

#include "Learning/AgentRuntime.h"
#include "Learning/MlpPolicy.h"
#include "Learning/ZelbarAgent.h"
#include "Match/Solo/AIs/AIable.h"
#include "Play/Bots.h"

namespace Zelbar::Play {

// A computer opponent playing one side through its synchronous decide call. A turn the opponent
// cannot decide, or decides illegally, is played by the Easy rules.
class OpponentBot final : public Bot {
public:
    OpponentBot(std::string difficulty, const BotOptions& options);
    ~OpponentBot() override;

    void StartMatch(const Match::MatchEntity& match, const std::string& myId) override;
    Match::MoveEntity ChooseMove(const Match::MatchEntity& match) override;

private:
    // The opponent's move when it gives a legal one.
    std::optional<Match::MoveEntity> Decide(Match::Solo::AIs::AIable& ai,
                                            const Match::MatchEntity& match) const;

    std::string difficulty_;
    BotOptions options_;
    std::unique_ptr<Learning::AgentRuntime> runtime_;
    std::unique_ptr<Learning::ZelbarAgent> agent_;
    std::shared_ptr<const Learning::MlpPolicy> value_;
    std::unique_ptr<Match::Solo::AIs::AIable> ai_;
    std::unique_ptr<Match::Solo::AIs::AIable> easy_;
};

// The policy file "Normal" and "Hard" play with: the given path, else $ZELBAR_MODEL, else the
// shipped one.
std::string ResolveModelPath(const std::string& given);
// The value network "Hard" plays with: the given path, else $ZELBAR_VALUE_MODEL, else the
// shipped one.
std::string ResolveValueModelPath(const std::string& given);

}  // namespace Zelbar::Play
