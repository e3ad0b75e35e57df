/*
 * Runs computer opponents behind two commands. Play makes two fresh bots for each game, lets a
 * MatchRunner play them against each other, prints the result and adds it to a Summary that is
 * printed after the last game. Ai reads one match from standard input and prints the move a single
 * bot picks for the player to move. Both reject bad options by throwing UsageError, which
 * CliApp::Run turns into exit status 2.
 */
#include "PlayCommands.h"

#include <iostream>
#include <thread>

#include "BoardText.h"
#include "CommandLine.h"
#include "MatchCommands.h"
#include "MoveJson.h"
#include "Play/Bots.h"
#include "Play/MatchRunner.h"

namespace Zelbar::Cli {

using Play::BotOptions;
using Play::GameResult;
using Play::MakeBot;
using Play::MatchRunner;

namespace {

struct Summary {
    int games = 0;
    int whiteWins = 0;
    int blackWins = 0;
    int draws = 0;
    int capped = 0;
    long long moves = 0;
    double milliseconds = 0;
    int fallbacks = 0;

    // Wins are counted from the winner, draws and capped games from the reason, so a game without
    // a winner adds to neither win count.
    void Add(const GameResult& r) {
        ++games;
        whiteWins += r.winner == "white" ? 1 : 0;
        blackWins += r.winner == "black" ? 1 : 0;
        draws += r.reason == "repetition" ? 1 : 0;
        capped += r.reason == "capped" ? 1 : 0;
        moves += r.moves;
        milliseconds += r.milliseconds;
        fallbacks += r.fallbacks;
    }
    double AvgMoves() const { return games ? static_cast<double>(moves) / games : 0; }
    // Weighted by moves, not by games: 10 moves in 10 ms and 30 moves in 90 ms give 100 / 40 = 2.5
    // ms, where averaging the two games would give 2. With no moves it is 0 instead of a division
    // by zero.
    double MsPerMove() const { return moves ? milliseconds / static_cast<double>(moves) : 0; }
};

// Column and row come first and the height last, so X 2, Y 0, Z 1 reads "white-2 to (2,1) level
// 0"; the pair has the order apply takes after --to.
std::string Describe(const Match::MoveEntity& move) {
    return move.isGoal
               ? move.tokenId + " enters its goal"
               : move.tokenId + " to (" + std::to_string(move.positionX) + "," +
                     std::to_string(move.positionZ) + ") level " + std::to_string(move.positionY);
}

// The winner is a side, "white" or "black", and null in the JSON when nobody won; the bot's name
// appears only in the text form.
void PrintGame(std::ostream& out, int game, const GameResult& r, const std::string& whiteName,
               const std::string& blackName, bool json) {
    if (json) {
        Common::Json line{{"game", game},
                          {"winner", r.winner ? Common::Json(*r.winner) : Common::Json(nullptr)},
                          {"reason", r.reason},
                          {"moves", r.moves},
                          {"msPerMove", r.moves ? r.milliseconds / r.moves : 0.0},
                          {"fallbacks", r.fallbacks}};
        MatchCommands::WriteJson(out, line, false);
        return;
    }
    out << "game " << game << ": ";
    if (r.winner) {
        out << *r.winner << " (" << (*r.winner == "white" ? whiteName : blackName) << ") wins by "
            << r.reason;
    } else {
        // Any reason other than "capped" is worded as a repetition here, so a new way to end
        // without a winner needs its own branch.
        out << (r.reason == "capped" ? "stopped at the move cap" : "draw by repetition");
    }
    out << " after " << r.moves << " moves\n";
}

void PrintSummary(std::ostream& out, const Summary& s, bool json) {
    if (json) {
        MatchCommands::WriteJson(out,
                                 Common::Json{{"games", s.games},
                                              {"whiteWins", s.whiteWins},
                                              {"blackWins", s.blackWins},
                                              {"draws", s.draws},
                                              {"capped", s.capped},
                                              {"avgMoves", s.AvgMoves()},
                                              {"msPerMove", s.MsPerMove()},
                                              {"fallbacks", s.fallbacks}},
                                 false);
        return;
    }
    out << "games " << s.games << ": white " << s.whiteWins << ", black " << s.blackWins
        << ", draws " << s.draws << ", capped " << s.capped << "; " << s.AvgMoves()
        << " moves a game, " << s.MsPerMove() << " ms a move";
    if (s.fallbacks > 0) {
        out << ", " << s.fallbacks << " turns played by the Easy fallback";
    }
    out << "\n";
}

}  // namespace

void PlayCommands::Register(std::map<std::string, Command>& commands) {
    commands["play"] = [](const std::vector<std::string>& a, std::istream&, std::ostream& out,
                          std::ostream&) { return Play(a, out); };
    commands["ai"] = [](const std::vector<std::string>& a, std::istream& in, std::ostream& out,
                        std::ostream&) { return Ai(a, in, out); };
}

int PlayCommands::Play(const std::vector<std::string>& arguments, std::ostream& out) {
    const CommandLine line(arguments,
                           {"--white", "--black", "--games", "--seed", "--board", "--model",
                            "--value", "--max-moves", "--delay-ms", "--iterations"},
                           {"--show", "--json"});
    const auto whiteName = line.Option("--white", "Easy");
    const auto blackName = line.Option("--black", "Easy");
    const int games = line.IntOption("--games", 1);
    const int seed = line.IntOption("--seed", 1);
    const int maxMoves = line.IntOption("--max-moves", 400);
    const int delayMs = line.IntOption("--delay-ms", 0);
    if (games < 1 || maxMoves < 1 || delayMs < 0) {
        throw UsageError("--games and --max-moves must be positive, --delay-ms not negative");
    }
    const bool json = line.Flag("--json");
    const bool show = line.Flag("--show");
    const MatchRunner runner(line.Option("--board", "5x6"), maxMoves);
    BotOptions options{static_cast<std::uint64_t>(seed), line.Option("--model", ""),
                       line.Option("--value", ""), line.IntOption("--iterations", 0)};
    Summary summary;
    for (int game = 1; game <= games; ++game) {
        // Each game and side gets its own seed so any single game can be replayed.
        options.seed = static_cast<std::uint64_t>(seed) * 1'000'003ULL + 2ULL * game;
        // With --seed 1, game 1 gives white 1000005 and black 1000006, and game 2 gives 1000007
        // and 1000008. The step of two per game leaves room for black's + 1, and the large factor
        // keeps runs with neighbouring --seed values from sharing a bot seed before game 500002.
        auto white = MakeBot(whiteName, options);
        options.seed += 1;
        auto black = MakeBot(blackName, options);
        // The match arrives with the move already in its records, so the first move prints as move
        // 1. std::endl flushes the board before the pause; otherwise it could stay buffered while
        // the thread sleeps.
        const auto showMove = [&](const Match::MatchEntity& match, const Match::MoveEntity& move) {
            out << "move " << match.records.size() << ": " << Describe(move) << "\n"
                << BoardText::Render(match) << std::endl;
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        };
        // Both branches are spelled as Observer because the conditional needs one common type;
        // without --show the runner gets an empty one.
        const auto result = runner.Play(
            *white, *black, show ? MatchRunner::Observer(showMove) : MatchRunner::Observer());
        summary.Add(result);
        PrintGame(out, game, result, whiteName, blackName, json);
    }
    PrintSummary(out, summary, json);
    return 0;
}

int PlayCommands::Ai(const std::vector<std::string>& arguments, std::istream& in,
                     std::ostream& out) {
    const CommandLine line(
        arguments, {"--difficulty", "--seed", "--model", "--value", "--iterations"}, {"--pretty"});
    const auto difficulty = line.Option("--difficulty");
    if (!difficulty) {
        throw UsageError("ai needs --difficulty Easy|Normal|MonteCarlo|Hard");
    }
    const auto match = MatchCommands::ReadMatch(in);
    BotOptions options{static_cast<std::uint64_t>(line.IntOption("--seed", 1)),
                       line.Option("--model", ""), line.Option("--value", ""),
                       line.IntOption("--iterations", 0)};
    auto bot = MakeBot(*difficulty, options);
    // A finished match has no move to print, so it counts as bad input, whereas legal-moves
    // answers such a match with an empty array.
    if (match.IsOver()) {
        throw UsageError("the match is over: there is no move to make");
    }
    // The bot is told its side before it is asked for a move; here that is whoever is to move.
    bot->StartMatch(match, match.turnPlayerId);
    MatchCommands::WriteJson(out, MoveToJson(bot->ChooseMove(match)), line.Flag("--pretty"));
    return 0;
}

}  // namespace Zelbar::Cli
