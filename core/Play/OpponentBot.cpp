#include "Play/OpponentBot.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "Common/Errors.h"
#include "Learning/MlpModelFile.h"
#include "Match/MatchRules.h"
#include "Match/Solo/AIs/MonteCarlo.h"
#include "Match/Solo/AIs/OpponentFactory.h"

namespace Zelbar::Play {

namespace Solo = Match::Solo;
using Solo::AIs::AIable;
using Solo::AIs::BehaviorResult;

std::string ResolveModelPath(const std::string& given) {
    if (!given.empty()) {
        return given;
    }
    if (const char* fromEnvironment = std::getenv("ZELBAR_MODEL")) {
        return fromEnvironment;
    }
    return ZELBAR_DEFAULT_MODEL;
}

OpponentBot::OpponentBot(std::string difficulty, const BotOptions& options)
    : difficulty_(std::move(difficulty)), options_(options) {
    if (difficulty_ == "Normal") {
        const std::string path = ResolveModelPath(options_.modelPath);
        if (!std::filesystem::exists(path)) {
            throw BotSetupError("no policy model at " + path + " (pass --model FILE)");
        }
        runtime_ = std::make_unique<Learning::AgentRuntime>(
            std::make_shared<Learning::MlpPolicy>(Learning::MlpModelFile::LoadGamePolicy(path)));
        agent_ = std::make_unique<Learning::ZelbarAgent>(runtime_.get());
    }
}

OpponentBot::~OpponentBot() = default;

void OpponentBot::StartMatch(const Match::MatchEntity& match, const std::string& myId) {
    const std::string opponentId = match.GetOpponentId(myId);
    const std::string firstId = match.GetFirstPlayer().playerId;
    const int width = match.Width();
    const int depth = match.Depth();
    if (difficulty_ == "MonteCarlo" && options_.iterations > 0) {
        ai_ = std::make_unique<Solo::AIs::MonteCarlo>(width, depth, myId, opponentId, firstId,
                                                      nullptr, options_.iterations);
    } else {
        ai_ = Solo::AIs::OpponentFactory::Create(difficulty_, width, depth, myId, opponentId,
                                                 firstId, agent_.get());
    }
    easy_ = Solo::AIs::OpponentFactory::Create("Easy", width, depth, myId, opponentId, firstId,
                                               nullptr);
    ai_->Seed(options_.seed);
    easy_->Seed(options_.seed ^ 0x9E3779B97F4A7C15ULL);
}

BehaviorResult OpponentBot::Decide(AIable& ai, const Match::MatchEntity& match, bool pumpRuntime) {
    std::mutex mutex;
    std::condition_variable arrived;
    std::optional<BehaviorResult> result;
    const auto subscription = ai.Behavior.Subscribe([&](const BehaviorResult& r) {
        std::lock_guard lock(mutex);
        if (!result) {
            result = r;
        }
        arrived.notify_one();
    });
    ai.MoveTokenRequest(match.tokens, match.TokensMap());
    ai.MakeDecision();
    {
        std::unique_lock lock(mutex);
        for (int step = 0; !result && step < 8; ++step) {
            if (!pumpRuntime) {
                // A search is bounded by its iterations, not by time; wait for it.
                arrived.wait(lock, [&] { return result.has_value(); });
                break;
            }
            lock.unlock();
            runtime_->Step();
            lock.lock();
        }
    }
    ai.Behavior.Unsubscribe(subscription);
    if (!result) {
        return std::make_exception_ptr(
            Common::InvalidOperationError(difficulty_ + " gave no move"));
    }
    return *result;
}

std::optional<Match::MoveEntity> OpponentBot::LegalMoveOf(const BehaviorResult& result,
                                                          const Match::MatchEntity& match) const {
    const auto* behavior = std::get_if<Solo::AIs::AIBehaviorEntity>(&result);
    if (behavior == nullptr || !behavior->MoveTo) {
        return std::nullopt;
    }
    const auto& to = *behavior->MoveTo;
    auto legal =
        Match::MatchRules::FindLegalMove(match, to.id, to.isOnGoal, to.positionX, to.positionZ);
    if (legal && !legal->isGoal && legal->positionY != to.positionY) {
        return std::nullopt;  // the opponent misjudged the level it lands on
    }
    return legal;
}

Match::MoveEntity OpponentBot::ChooseMove(const Match::MatchEntity& match) {
    if (auto move = LegalMoveOf(Decide(*ai_, match, runtime_ != nullptr), match)) {
        return *move;
    }
    ++fallbacks_;
    if (auto move = LegalMoveOf(Decide(*easy_, match, false), match)) {
        return *move;
    }
    // Easy knows only its own kinds of moves; any legal move keeps the match going.
    const auto moves = Match::MatchRules::LegalMoves(match);
    if (moves.empty()) {
        throw Common::InvalidOperationError(difficulty_ + " has no move");
    }
    return moves.front();
}

}  // namespace Zelbar::Play
