/*
 * Writes training figures as comma-separated rows whose layout follows the header already in the
 * file. The constructor settles the column names, from the file or from Columns, and Append looks
 * each one up among the named values that Cells builds.
 */
#include "TrainingLog.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace Zelbar::Trainer {

namespace {

// Drops a trailing carriage return, so a header with Windows line ends still matches by name. An
// empty line gives no names.
std::vector<std::string> SplitHeader(const std::string& line) {
    std::vector<std::string> names;
    std::stringstream stream(line);
    std::string name;
    while (std::getline(stream, name, ',')) {
        if (!name.empty() && name.back() == '\r') {
            name.pop_back();
        }
        names.push_back(name);
    }
    return names;
}

// Six significant digits, not decimals: 1234567 becomes 1.23457e+06.
std::string Number(double value) {
    std::ostringstream text;
    text.precision(6);
    text << value;
    return text.str();
}

// The keys must match the names in Columns exactly; a name without a key here gives an empty cell.
std::map<std::string, std::string> Cells(const IterationFigures& f) {
    return {
        {"iteration", std::to_string(f.iteration)},
        {"steps", std::to_string(f.steps)},
        {"episodes", std::to_string(f.episodes)},
        {"steps_per_s", Number(f.stepsPerSecond)},
        {"winner_first", Number(f.winnerFirst)},
        {"winner_second", Number(f.winnerSecond)},
        {"perfect_first", Number(f.perfectFirst)},
        {"perfect_second", Number(f.perfectSecond)},
        {"mean_reward", Number(f.meanReward)},
        {"mean_episode_length", Number(f.meanEpisodeLength)},
        {"policy_loss", Number(f.policyLoss)},
        {"value_loss", Number(f.valueLoss)},
        {"entropy", Number(f.entropy)},
        {"approx_kl", Number(f.approxKl)},
        {"easy_score", f.easyScore ? Number(*f.easyScore) : std::string()},
        {"elapsed_s", Number(f.elapsedSeconds)},
    };
}

}  // namespace

const std::vector<std::string>& TrainingLog::Columns() {
    static const std::vector<std::string> columns = {
        "iteration",    "steps",         "episodes",      "steps_per_s",
        "winner_first", "winner_second", "perfect_first", "perfect_second",
        "mean_reward",  "policy_loss",   "value_loss",    "entropy",
        "approx_kl",    "easy_score",    "elapsed_s",     "mean_episode_length"};
    return columns;
}

TrainingLog::TrainingLog(const std::filesystem::path& path) {
    std::string header;
    // The header is read before the append stream opens, as that would create a missing file. A
    // missing file or blank first line leaves _columns empty, and a new header is written.
    if (std::ifstream existing(path); existing && std::getline(existing, header)) {
        _columns = SplitHeader(header);
    }
    _out.open(path, std::ios::app);
    if (!_out) {
        throw std::runtime_error("cannot write the log " + path.string());
    }
    if (_columns.empty()) {
        _columns = Columns();
        for (std::size_t i = 0; i < _columns.size(); ++i) {
            _out << (i > 0 ? "," : "") << _columns[i];
        }
        _out << std::endl;
    }
}

void TrainingLog::Append(const IterationFigures& figures) {
    const auto cells = Cells(figures);
    for (std::size_t i = 0; i < _columns.size(); ++i) {
        const auto cell = cells.find(_columns[i]);
        // An unknown column still gets its comma, keeping later cells aligned: under
        // "iteration,foo,steps" a row reads "3,,4096". Figures the header does not name are left
        // out.
        _out << (i > 0 ? "," : "") << (cell == cells.end() ? std::string() : cell->second);
    }
    _out << std::endl;
}

}  // namespace Zelbar::Trainer
