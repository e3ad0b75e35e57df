/*
 * Adapts a computer opponent to the bot interface: the constructor loads the networks once,
 * StartMatch builds fresh opponents for each match, and each turn goes from match record to
 * position and back to a match move. StartMatch has to run before ChooseMove, which dereferences
 * the two opponents created there. A turn has up to three stages: the chosen opponent, the Easy
 * rules, then the first legal move. A failed or illegal decision therefore passes to the next
 * stage instead of ending the match.
 */
#include "Play/OpponentBot.h"

#include <cstdlib>
#include <exception>
#include <filesystem>

#include "Common/Errors.h"
#include "Learning/MlpModelFile.h"
#include "Match/MatchRules.h"
#include "Match/Solo/AIs/Hard.h"
#include "Match/Solo/AIs/MonteCarlo.h"
#include "Match/Solo/AIs/OpponentFactory.h"

namespace Zelbar::Play {

namespace Solo = Match::Solo;
using Solo::AIs::AIable;

namespace {

// The given path, else the environment's, else the shipped file.
std::string ResolveModelFile(const std::string& given, const char* variable, const char* shipped) {
    if (!given.empty()) {
        return given;
    }
    if (const char* fromEnvironment = std::getenv(variable)) {
        return fromEnvironment;
    }
    return shipped;
}

}  // namespace

std::string ResolveModelPath(const std::string& given) {
    return ResolveModelFile(given, "ZELBAR_MODEL", ZELBAR_DEFAULT_MODEL);
}

std::string ResolveValueModelPath(const std::string& given) {
    return ResolveModelFile(given, "ZELBAR_VALUE_MODEL", ZELBAR_DEFAULT_VALUE_MODEL);
}

OpponentBot::OpponentBot(std::string difficulty, const BotOptions& options)
    : difficulty_(std::move(difficulty)), options_(options) {
    if (difficulty_ == "Normal" || difficulty_ == "Hard") {
        const std::string path = ResolveModelPath(options_.modelPath);
        // Checked before loading, so a missing file is reported as a setup error that names the
        // path and the option to pass.
        if (!std::filesystem::exists(path)) {
            throw BotSetupError("no policy model at " + path + " (pass --model FILE)");
        }
        runtime_ = std::make_unique<Learning::AgentRuntime>(
            std::make_shared<Learning::MlpPolicy>(Learning::MlpModelFile::LoadGamePolicy(path)));
        // The agent is given a raw pointer to the runtime. The member order in the class destroys
        // ai_ first, then agent_, then runtime_, and has to stay that way.
        agent_ = std::make_unique<Learning::ZelbarAgent>(runtime_.get());
    }
    // "none": the race count instead of a value network, for comparisons.
    if (difficulty_ == "Hard" && options_.valueModelPath != "none") {
        const std::string path = ResolveValueModelPath(options_.valueModelPath);
        if (!std::filesystem::exists(path)) {
            throw BotSetupError("no value model at " + path + " (pass --value FILE)");
        }
        value_ = std::make_shared<const Learning::MlpPolicy>(
            Learning::MlpModelFile::LoadValueNetwork(path));
    }
}

OpponentBot::~OpponentBot() = default;

void OpponentBot::StartMatch(const Match::MatchEntity& match, const std::string& myId) {
    const std::string& opponentId = match.GetOpponentId(myId);
    const std::string firstId = match.GetFirstPlayer().playerId;
    const int width = match.Width();
    const int depth = match.Depth();
    if (difficulty_ == "MonteCarlo" && options_.iterations > 0) {
        ai_ = std::make_unique<Solo::AIs::MonteCarlo>(width, depth, myId, opponentId, firstId,
                                                      nullptr, options_.iterations);
    } else if (difficulty_ == "Hard" && options_.iterations > 0) {
        ai_ = std::make_unique<Solo::AIs::Hard>(
            width, depth, myId, opponentId, firstId, agent_.get(),
            Solo::AIs::HardSettings{.Iterations = options_.iterations});
    } else {
        // Easy and Normal always come here, so an iteration count has no effect on them; the other
        // two come here when the count is 0 or less.
        ai_ = Solo::AIs::OpponentFactory::Create(difficulty_, width, depth, myId, opponentId,
                                                 firstId, agent_.get(), value_);
    }
    easy_ = Solo::AIs::OpponentFactory::Create("Easy", width, depth, myId, opponentId, firstId,
                                               nullptr);
    // The opponents are new and take the same seed in each match, so a match does not depend on
    // how many were played before it.
    ai_->Seed(options_.seed);
    // The XOR with a fixed non-zero constant gives the fallback a different seed from the main
    // opponent's, while both still follow from the one option.
    easy_->Seed(options_.seed ^ 0x9E3779B97F4A7C15ULL);
}

// Serves both the main opponent and the Easy fallback. An exception and an illegal move both come
// back as nullopt, so the caller has a single case to handle.
std::optional<Match::MoveEntity> OpponentBot::Decide(AIable& ai,
                                                     const Match::MatchEntity& match) const {
    // With the record's history, so a search sees the repetition draws ahead.
    const Match::Position position = Match::Position::FromMatch(match);
    Match::Move move;
    try {
        move = ai.Decide(position);
    } catch (const std::exception&) {
        return std::nullopt;  // the Easy rules play this turn
    }
    if (!position.IsLegal(move)) {
        return std::nullopt;  // the opponent misjudged a square or the level it lands on
    }
    // The move names its token by index and its square by number: the index selects the entry in
    // match.tokens whose key is the token id, and the geometry tables turn the square into column
    // and row.
    const auto& geometry = position.Geometry();
    return Match::MoveEntity{match.tokens.EntryAt(static_cast<std::size_t>(move.Token)).first,
                             move.IsGoal, geometry.Column[static_cast<std::size_t>(move.Square)],
                             move.Level, geometry.Row[static_cast<std::size_t>(move.Square)]};
}

Match::MoveEntity OpponentBot::ChooseMove(const Match::MatchEntity& match) {
    if (auto move = Decide(*ai_, match)) {
        return *move;
    }
    // Counted before Easy is tried, so a turn adds one whether Easy or the first legal move ends
    // up answering it.
    ++fallbacks_;
    if (auto move = Decide(*easy_, match)) {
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
