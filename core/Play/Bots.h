#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "Common/Errors.h"
#include "Match/MatchEntity.h"
#include "Match/MoveEntity.h"

namespace Zelbar::Play {

// An unknown player name, or a Normal or Hard player without its policy file.
class BotSetupError : public Common::ZelbarError {
public:
    using ZelbarError::ZelbarError;
};

// A side in a bot-vs-bot match.
class Bot {
public:
    virtual ~Bot() = default;
    // Called once per match, before its first move.
    virtual void StartMatch(const Match::MatchEntity& match, const std::string& myId) = 0;
    // The move for the player to move, which is this bot's side.
    virtual Match::MoveEntity ChooseMove(const Match::MatchEntity& match) = 0;
    // Turns that the bot's own method could not decide and the Easy rules played instead.
    int Fallbacks() const { return fallbacks_; }

protected:
    int fallbacks_ = 0;
};

// Uniformly random legal moves.
class RandomBot final : public Bot {
public:
    explicit RandomBot(std::uint64_t seed) : random_(seed) {}
    void StartMatch(const Match::MatchEntity&, const std::string&) override {}
    Match::MoveEntity ChooseMove(const Match::MatchEntity& match) override;

private:
    std::mt19937_64 random_;
};

struct BotOptions {
    std::uint64_t seed = 1;
    std::string modelPath;
    std::string valueModelPath;  // Hard's value network
    int iterations = 0;          // 0: the opponent's own budget
};

// "Random", or a difficulty name of the computer opponents. Throws BotSetupError otherwise.
std::unique_ptr<Bot> MakeBot(const std::string& name, const BotOptions& options);

}  // namespace Zelbar::Play
