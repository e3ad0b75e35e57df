/*
 * Plays a round robin between named computer opponents and prints their fitted ratings.
 * LadderCommand turns the command line into LadderOptions and calls PlayLadder, which lists the
 * pairings, cuts them into single-game jobs and lets worker threads claim these through an atomic
 * counter. PlayGame builds two fresh bots for a job, wraps them in OpeningBot and returns one
 * outcome, which the worker adds to the shared results under a mutex. FitLadder and FormatLadder
 * then turn the tallies into the printed text.
 */
#include "Ladder.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

#include "Match/MatchRules.h"
#include "Play/Bots.h"
#include "Play/MatchRunner.h"

namespace Zelbar::Trainer {

namespace {

// Plays its side's first moves at random, then leaves the match to the opponent.
class OpeningBot final : public Play::Bot {
public:
    OpeningBot(std::unique_ptr<Play::Bot> inner, int randomMoves, std::uint64_t seed)
        : inner_(std::move(inner)), randomMoves_(randomMoves), random_(seed) {}

    void StartMatch(const Match::MatchEntity& match, const std::string& myId) override {
        inner_->StartMatch(match, myId);
    }
    Match::MoveEntity ChooseMove(const Match::MatchEntity& match) override {
        // played_ counts this side's own moves and StartMatch does not reset it, so one OpeningBot
        // serves one match. With randomMoves_ at 2, the calls that see 0 and 1 move at random and
        // the third goes to the inner bot.
        if (played_++ < randomMoves_) {
            const auto moves = Match::MatchRules::LegalMoves(match);
            return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random_)];
        }
        return inner_->ChooseMove(match);
    }
    int InnerFallbacks() const { return inner_->Fallbacks(); }

private:
    std::unique_ptr<Play::Bot> inner_;
    int randomMoves_;
    int played_ = 0;
    std::mt19937_64 random_;
};

// The part of a name before a dash is the difficulty and the part after it the iteration count:
// "MonteCarlo-10k" gives MonteCarlo with 10 * 1000 = 10000 iterations. A count that does not start
// with a number makes std::stoi throw.
std::unique_ptr<Play::Bot> MakePlayer(const std::string& player, const LadderOptions& options,
                                      std::uint64_t seed) {
    Play::BotOptions bot;
    bot.seed = seed;
    bot.modelPath = options.modelPath;
    bot.valueModelPath = options.valueModelPath;
    std::string name = player;
    // Tested before the dash branch, which would hand "race" to std::stoi and throw.
    if (player == "Hard-race") {
        // Hard searching with its race count instead of the value network.
        name = "Hard";
        bot.valueModelPath = "none";
        bot.iterations = options.hardIterations;
    } else if (const auto dash = player.find('-'); dash != std::string::npos) {
        name = player.substr(0, dash);
        std::string count = player.substr(dash + 1);
        int scale = 1;
        if (!count.empty() && (count.back() == 'k' || count.back() == 'K')) {
            scale = 1000;
            count.pop_back();
        }
        bot.iterations = std::stoi(count) * scale;
    } else if (player == "Hard") {
        bot.iterations = options.hardIterations;
    }
    return Play::MakeBot(name, bot);
}

struct Job {
    std::size_t pair;
    int game;
};

// +1 when the pairing's first player wins, 0 for a draw or a capped game, -1 when it loses.
int PlayGame(const LadderOptions& options, int first, int second, const Job& job) {
    // The halved game number gives two successive games one base: games 6 and 7 both use 3. The
    // base depends on the job alone, so the seeds are the same whichever thread plays the game.
    const std::uint64_t base = options.seed * 1'000'003ULL + job.pair * 100'003ULL +
                               static_cast<std::uint64_t>(job.game / 2) * 7919ULL;
    const bool firstIsWhite = job.game % 2 == 0;
    const auto& names = options.players;
    // The opening seed follows the colour, not the player: white draws from base + 3 and black
    // from base + 4. In game 7 the second player is white and so gets the opening seed the first
    // player had in game 6. The inner bots' seeds stay with the players.
    OpeningBot a(MakePlayer(names[static_cast<std::size_t>(first)], options, base + 1),
                 options.openingMoves, base + (firstIsWhite ? 3 : 4));
    OpeningBot b(MakePlayer(names[static_cast<std::size_t>(second)], options, base + 2),
                 options.openingMoves, base + (firstIsWhite ? 4 : 3));
    const Play::MatchRunner runner("5x6", options.maxMoves);
    const auto result = firstIsWhite ? runner.Play(a, b) : runner.Play(b, a);
    if (!result.winner) {
        return 0;
    }
    // A black win while the first player is black compares false with false, which is equal and
    // gives 1.
    return (*result.winner == "white") == firstIsWhite ? 1 : -1;
}

std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        // After the last comma find returns npos, which min turns into the end of the text; start
        // then passes the end and the loop stops. Empty pieces are dropped, so "A,,B" gives A and
        // B.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start) {
            names.push_back(text.substr(start, comma - start));
        }
        start = comma + 1;
    }
    return names;
}

}  // namespace

// The results reach their full size before a worker starts, so references into them stay valid,
// and a job's pair is an index into them. Three players give the pairs (0,1), (0,2) and (1,2).
std::vector<PairResult> PlayLadder(const LadderOptions& options) {
    std::vector<PairResult> results;
    for (int i = 0; i < static_cast<int>(options.players.size()); ++i) {
        for (int j = i + 1; j < static_cast<int>(options.players.size()); ++j) {
            results.push_back({i, j, 0, 0, 0});
        }
    }
    // Every name is checked before the first game.
    for (const auto& player : options.players) {
        MakePlayer(player, options, 1);
    }
    std::vector<Job> jobs;
    for (std::size_t pair = 0; pair < results.size(); ++pair) {
        for (int game = 0; game < options.gamesPerPair; ++game) {
            jobs.push_back({pair, game});
        }
    }
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::exception_ptr failure;
    {
        // The end of this scope joins the threads, so failure and results can be read after it
        // without the lock.
        std::vector<std::jthread> workers;
        for (int t = 0; t < std::max(1, options.threads); ++t) {
            workers.emplace_back([&] {
                for (std::size_t k = next++; k < jobs.size(); k = next++) {
                    PairResult& r = results[jobs[k].pair];
                    try {
                        const int outcome = PlayGame(options, r.first, r.second, jobs[k]);
                        // Several workers can be playing the same pairing, so the tally needs the
                        // lock; the game itself runs outside it.
                        const std::lock_guard guard(lock);
                        (outcome > 0 ? r.wins : outcome < 0 ? r.losses : r.draws) += 1;
                    } catch (...) {
                        // An exception that left the thread function would end the program, so it
                        // is kept for the caller. Moving next to the end stops further claims,
                        // while games under way still finish.
                        const std::lock_guard guard(lock);
                        failure = std::current_exception();
                        next = jobs.size();
                    }
                }
            });
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return results;
}

bool IsLadderCommand(int argc, char** argv) {
    if (argc < 3 || std::string(argv[1]) != "evaluate") {
        return false;
    }
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--ladder") {
            return true;
        }
    }
    return false;
}

int LadderCommand(int argc, char** argv) {
    LadderOptions options;
    std::map<std::string, std::string> values;
    for (int i = 2; i < argc; ++i) {
        const std::string key = argv[i];
        // The flag stands alone; other options take the next argument as their value, and a
        // repeated option keeps its last one.
        if (key == "--ladder") {
            continue;
        }
        if (key.rfind("--", 0) != 0 || i + 1 >= argc) {
            throw std::runtime_error("bad option " + key);
        }
        values[key.substr(2)] = argv[++i];
    }
    const auto number = [&](const std::string& key, int fallback) {
        const auto it = values.find(key);
        return it == values.end() ? fallback : std::stoi(it->second);
    };
    // Checked before a value is converted, so a misspelt option stops the run instead of silently
    // leaving a default in place.
    for (const auto& [key, value] : values) {
        if (key != "games" && key != "players" && key != "opening" && key != "threads" &&
            key != "seed" && key != "hard-iterations" && key != "model" && key != "value") {
            throw std::runtime_error("unknown option --" + key + " for the ladder");
        }
    }
    options.gamesPerPair = number("games", options.gamesPerPair);
    options.openingMoves = number("opening", options.openingMoves);
    options.threads = number("threads", options.threads);
    options.seed = static_cast<std::uint64_t>(number("seed", 1));
    options.hardIterations = number("hard-iterations", 0);
    options.modelPath = values.count("model") ? values["model"] : "";
    options.valueModelPath = values.count("value") ? values["value"] : "";
    if (values.count("players")) {
        options.players = SplitNames(values["players"]);
    }
    // An odd count would leave the last random opening played with one colour assignment only.
    if (options.players.size() < 2 || options.gamesPerPair < 2 || options.gamesPerPair % 2 != 0) {
        throw std::runtime_error("the ladder needs two players or more and an even --games");
    }
    const auto results = PlayLadder(options);
    std::printf("%d games a pairing (half with each colour), %d random opening moves a side\n\n",
                options.gamesPerPair, options.openingMoves);
    std::fputs(FormatLadder(options.players, results, FitLadder(options.players, results)).c_str(),
               stdout);
    return 0;
}

}  // namespace Zelbar::Trainer
