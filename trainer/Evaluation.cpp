/*
 * Measures how well a model plays by running whole games against named opponents and tabulating
 * the outcomes. Evaluate makes one row per opponent and colour, expands the rows into single games
 * and lets worker threads draw these from a shared counter, each outcome being added to its row
 * under a mutex. EasyScore condenses such a run into one number, and FormatTable renders rows
 * together with totals per opponent. The rows are complete before the first thread starts, so the
 * indices held by the jobs stay valid.
 */
#include "Evaluation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "Play/Bots.h"
#include "Play/MatchRunner.h"

namespace Zelbar::Trainer {

double EvaluationRow::Score() const {
    // A row without games scores 0 instead of dividing by zero; 5 wins and 2 draws in 10 games
    // give 0.6.
    return Games() == 0 ? 0.0 : (wins + 0.5 * draws) / Games();
}

double EloDifference(double score) {
    constexpr double Limit = 800.0;
    // Scores of 0 and 1 have no finite Elo difference, so both ends return before the logarithm.
    if (score <= 0.0) {
        return -Limit;
    }
    if (score >= 1.0) {
        return Limit;
    }
    // The logistic Elo curve solved for the difference: 0.5 gives 0, 0.75 about +191, and 0.995
    // would give about +920 and is cut to 800.
    return std::clamp(-400.0 * std::log10(1.0 / score - 1.0), -Limit, Limit);
}

namespace {

struct Job {
    std::size_t row;
    int game;
};

Play::BotOptions Options(const EvaluationOptions& options, const std::string& model,
                         std::uint64_t seed) {
    Play::BotOptions bot;
    bot.seed = seed;
    bot.modelPath = model;
    bot.iterations = options.iterations;
    return bot;
}

// One game; +1 when the model wins, 0 for a draw or a stopped game, -1 when it loses.
int PlayGame(const EvaluationOptions& options, const EvaluationRow& row, int game) {
    // The seed depends on the settings, the game number and the row, not on the thread that
    // happens to play the game.
    const std::uint64_t seed = options.seed * 1'000'003ULL +
                               static_cast<std::uint64_t>(game) * 7919ULL +
                               std::hash<std::string>{}(row.opponent + row.colour);
    auto model = Play::MakeBot("Normal", Options(options, options.modelPath, seed));
    // "earlier" is only a row label: that opponent is a "Normal" bot too, but loaded from the
    // earlier model's path.
    const bool isEarlier = row.opponent == "earlier";
    auto other =
        Play::MakeBot(isEarlier ? "Normal" : row.opponent,
                      Options(options, isEarlier ? options.earlierModelPath : "", seed + 1));
    const Play::MatchRunner runner("5x6", options.maxMoves);
    const bool modelIsWhite = row.colour == "white";
    const auto result = modelIsWhite ? runner.Play(*model, *other) : runner.Play(*other, *model);
    if (!result.winner) {
        return 0;
    }
    return (*result.winner == "white") == modelIsWhite ? 1 : -1;
}

}  // namespace

double EasyScore(const std::string& modelPath, int games, int threads, std::uint64_t seed) {
    EvaluationOptions options;
    options.modelPath = modelPath;
    options.opponents = {"Easy"};
    options.games = games;
    options.threads = threads;
    options.seed = seed;
    double score = 0;
    for (const auto& row : Evaluate(options)) {
        // Easy as the sole opponent yields two rows, white and black, so halving each adds up to
        // their mean: 0.6 and 0.4 give 0.5.
        score += row.Score() / 2;
    }
    return score;
}

std::vector<EvaluationRow> Evaluate(const EvaluationOptions& options) {
    std::vector<EvaluationRow> rows;
    std::vector<std::string> opponents = options.opponents;
    if (!options.earlierModelPath.empty()) {
        opponents.emplace_back("earlier");
    }
    for (const auto& opponent : opponents) {
        for (const char* colour : {"white", "black"}) {
            rows.push_back({opponent, colour});
        }
    }
    std::vector<Job> jobs;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int game = 0; game < options.games; ++game) {
            jobs.push_back({r, game});
        }
    }
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::exception_ptr failure;
    auto work = [&] {
        // The atomic increment hands each index to one thread only; a thread ends once its index
        // is past the last job.
        for (std::size_t j = next++; j < jobs.size(); j = next++) {
            try {
                const int outcome = PlayGame(options, rows[jobs[j].row], jobs[j].game);
                const std::lock_guard lock(mutex);
                EvaluationRow& row = rows[jobs[j].row];
                (outcome > 0 ? row.wins : outcome < 0 ? row.losses : row.draws)++;
            } catch (...) {
                // An exception leaving a thread would terminate the program, so it is kept for the
                // caller. Moving the counter to the end stops new games, while those already
                // running finish first.
                const std::lock_guard lock(mutex);
                failure = std::current_exception();
                next = jobs.size();
            }
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, options.threads); ++t) {
        workers.emplace_back(work);
    }
    for (auto& worker : workers) {
        worker.join();
    }
    // Read without the lock, which is fine only because every worker has been joined.
    if (failure) {
        std::rethrow_exception(failure);
    }
    return rows;
}

std::string FormatTable(const std::vector<EvaluationRow>& rows) {
    std::ostringstream out;
    out << "| opponent | model plays | games | wins | draws | losses | score |\n"
        << "|---|---|---|---|---|---|---|\n";
    std::map<std::string, EvaluationRow> totals;
    // The map sorts by name, so the order of first appearance is kept separately for the second
    // table.
    std::vector<std::string> order;
    char score[32];
    for (const auto& row : rows) {
        std::snprintf(score, sizeof score, "%.1f%%", 100.0 * row.Score());
        out << "| " << row.opponent << " | " << row.colour << " | " << row.Games() << " | "
            << row.wins << " | " << row.draws << " | " << row.losses << " | " << score << " |\n";
        if (!totals.contains(row.opponent)) {
            order.push_back(row.opponent);
        }
        EvaluationRow& total = totals[row.opponent];
        total.wins += row.wins;
        total.draws += row.draws;
        total.losses += row.losses;
    }
    out << "\n| opponent | games | score | Elo difference |\n|---|---|---|---|\n";
    for (const auto& name : order) {
        const EvaluationRow& total = totals[name];
        std::snprintf(score, sizeof score, "%.1f%% | %+.0f", 100.0 * total.Score(),
                      EloDifference(total.Score()));
        out << "| " << name << " | " << total.Games() << " | " << score << " |\n";
    }
    return out.str();
}

}  // namespace Zelbar::Trainer
