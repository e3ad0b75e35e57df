/*
 * Plays many boards side by side and turns the learning sides' moves into training batches.
 * Collect repeats Tick until enough decisions have their reward; Tick hands a board to PlayEasy
 * or, grouped by network, through MoveGroup to Play. A decision is stored without its reward,
 * Complete fills that in at the same agent's next turn or at the end of the episode, and TakeBatch
 * computes the advantages. FinishEpisode restarts a board with a newly drawn opponent, so games
 * run on across calls to Collect. Opponents and sampled moves come from one generator, so
 * reordering draws changes the run.
 */
#include "RolloutCollector.h"

#include <cmath>
#include <map>

namespace Zelbar::Trainer {

using Learning::SelfPlayEnvironment;
using Learning::SelfPlayPosition;
using Learning::TrainingStatistics;

namespace {

constexpr int NumCells = SelfPlayPosition::NumCells;
constexpr int NumActions = PolicyNetworkImpl::NumActions;
// Board::opponent holds a snapshot index from 0 up or one of these two markers, so both must stay
// negative.
constexpr int Latest = -1;     // the opponent is the policy being trained
constexpr int EasyRules = -2;  // the opponent is the Easy heuristic

}  // namespace

// One decision of a learning agent, waiting for its reward until the agent decides again or the
// episode ends.
struct RolloutCollector::Step {
    std::array<std::uint8_t, NumCells> cells{};
    // Only the first numLegal entries count; the rest stay 0, which is also an action index.
    std::array<std::int16_t, SelfPlayPosition::MaxLegalActions> legal{};
    std::int16_t numLegal = 0;
    std::int16_t action = 0;
    float logProbability = 0;
    float value = 0;
    float reward = 0;
    // done marks the last decision of an episode, complete one whose reward is known. A decision
    // in mid-episode ends up complete but not done.
    bool done = false;
    bool complete = false;
};

struct RolloutCollector::Board {
    SelfPlayEnvironment environment;
    // Indexed by agent: both true against Latest, otherwise exactly one.
    std::array<bool, 2> learns{true, true};
    int opponent = Latest;
    float episodeReward = 0;  // the learning side's (both sides' mean against itself)
    // One trajectory per agent, since the next state of a decision is the same agent's next turn,
    // not the other side's. A list may span several episodes, and only its last entry can be
    // incomplete.
    std::array<std::vector<Step>, 2> steps;

    explicit Board(TrainingStatistics* statistics) : environment(statistics) {}
};

RolloutCollector::RolloutCollector(const TrainerConfig& config, PolicyNetwork& network,
                                   const std::vector<PolicyNetwork>& snapshots)
    : _config(config),
      _network(network),
      _snapshots(snapshots),
      _random(config.seed),
      _easy(config.seed) {
    for (int i = 0; i < config.numEnvironments; ++i) {
        // All environments share the address of this one _statistics object, so the figures cover
        // all boards together.
        _boards.push_back(std::make_unique<Board>(&_statistics));
    }
    for (auto& board : _boards) {
        AssignOpponent(*board);
    }
}

// Defaulted here rather than in the header because destroying the unique_ptr<Board> elements needs
// the complete Board type.
RolloutCollector::~RolloutCollector() = default;

// May return more than samples, because the last tick is played out on all boards.
Batch RolloutCollector::Collect(std::int64_t samples) {
    std::int64_t completed = 0;
    while (completed < samples) {
        completed += Tick();
    }
    return TakeBatch();
}

// Leaves steps and episodes alone; they keep counting across resets.
void RolloutCollector::ResetFigures() {
    _statistics.Reset();
    _figures = Figures();
}

// The Easy share is drawn first, and latestOpponentRatio divides only what is left: with
// easyOpponentRatio 0.2 and latestOpponentRatio 0.5, about 20% of games are against Easy, 40%
// against the policy itself and 40% against snapshots.
void RolloutCollector::AssignOpponent(Board& board) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    board.episodeReward = 0;
    if (unit(_random) < _config.easyOpponentRatio) {
        const bool first = unit(_random) < 0.5;
        board.learns = {first, !first};
        board.opponent = EasyRules;
        return;
    }
    // Without snapshots the rest of the games are self-play, which also keeps the modulo below
    // from dividing by zero.
    if (_snapshots.empty() || unit(_random) < _config.latestOpponentRatio) {
        board.learns = {true, true};
        board.opponent = Latest;
        return;
    }
    const bool first = unit(_random) < 0.5;
    board.learns = {first, !first};
    // The index is looked up again on later ticks until the episode ends, so the snapshot list
    // must keep this slot filled meanwhile.
    board.opponent = static_cast<int>(_random() % _snapshots.size());
}

// Must not be called with EasyRules: the cast would turn -2 into a huge index. Tick keeps to this
// by sending those moves to PlayEasy.
PolicyNetwork RolloutCollector::NetworkOf(int opponent) const {
    return opponent == Latest ? _network : _snapshots[static_cast<std::size_t>(opponent)];
}

// One move on every board: the boards are grouped by the network that moves on them, each
// group is evaluated in one batch, and a move is drawn from the masked distribution.
std::int64_t RolloutCollector::Tick() {
    std::map<int, std::vector<std::size_t>> groups;
    std::int64_t samples = 0;
    for (std::size_t b = 0; b < _boards.size(); ++b) {
        Board& board = *_boards[b];
        const int agent = board.environment.CurrentAgent();
        if (board.opponent == EasyRules && !board.learns[static_cast<std::size_t>(agent)]) {
            samples += PlayEasy(board);
            continue;
        }
        // A learning side moves with the current network whatever its opponent is, so its boards
        // join the self-play boards in one batch.
        groups[board.learns[static_cast<std::size_t>(agent)] ? Latest : board.opponent].push_back(
            b);
    }
    for (auto& [opponent, members] : groups) {
        PolicyNetwork policy = NetworkOf(opponent);
        samples += MoveGroup(policy, members);
    }
    return samples;
}

// Row i of the observations, logits and values belongs to members[i]; the three pointers below
// advance together on that basis.
std::int64_t RolloutCollector::MoveGroup(PolicyNetwork& policy,
                                         const std::vector<std::size_t>& members) {
    const auto count = static_cast<std::int64_t>(members.size());
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(count * NumCells));
    for (std::int64_t i = 0; i < count; ++i) {
        _boards[members[static_cast<std::size_t>(i)]]->environment.Observe(
            std::span<std::uint8_t, NumCells>(cells.data() + i * NumCells, NumCells));
    }
    // Declared outside the block because the raw pointers taken below stay valid only while these
    // tensors live.
    torch::Tensor logits, values;
    {
        c10::InferenceMode inference;
        auto output = policy->forward(CellCodes(cells.data(), count));
        // Play reads a row as NumActions adjacent floats, which needs contiguous memory.
        logits = output.logits.contiguous();
        values = output.value.contiguous();
    }
    const float* logit = logits.data_ptr<float>();
    const float* value = values.data_ptr<float>();
    std::int64_t samples = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        Board& board = *_boards[members[static_cast<std::size_t>(i)]];
        samples += Play(board, cells.data() + i * NumCells, logit + i * NumActions, value[i]);
    }
    return samples;
}

// Draws and plays a move on one board; returns the learner decisions it completed.
std::int64_t RolloutCollector::Play(Board& board, const std::uint8_t* cells, const float* logits,
                                    float value) {
    SelfPlayEnvironment& environment = board.environment;
    const int agent = environment.CurrentAgent();
    const auto legal = environment.LegalActions();
    // The maximum is taken over legal actions only. Subtracting it makes the largest weight exp(0)
    // = 1, so large logits cannot overflow.
    float maximum = -INFINITY;
    for (const int action : legal) {
        maximum = std::max(maximum, logits[action]);
    }
    std::array<double, SelfPlayPosition::MaxLegalActions> weights{};
    double total = 0;
    for (std::size_t k = 0; k < legal.size(); ++k) {
        weights[k] = std::exp(static_cast<double>(logits[legal[k]] - maximum));
        total += weights[k];
    }
    // Walks the weights until the pick is used up. Logits 2 and 1 give weights 1 and 0.368, total
    // 1.368; a pick of 1.1 leaves 0.1 after the first and goes negative at the second, which is
    // chosen with log probability ln(0.269) = -1.31.
    double pick = std::uniform_real_distribution<double>(0.0, total)(_random);
    // The last legal action stands in when rounding keeps the pick from going below zero.
    std::size_t chosen = legal.size() - 1;
    for (std::size_t k = 0; k < legal.size(); ++k) {
        if ((pick -= weights[k]) < 0) {
            chosen = k;
            break;
        }
    }
    const int action = legal[chosen];
    std::int64_t completed = 0;
    // Taken before the move, so it belongs to this agent's previous decision. A side that does not
    // learn has its reward taken too, but it is dropped.
    const float reward = environment.Rewards(agent).Take();
    auto& mine = board.steps[static_cast<std::size_t>(agent)];
    if (board.learns[static_cast<std::size_t>(agent)]) {
        // Must precede push_back, or the reward would land on the new decision.
        completed += Complete(mine, reward, false);
        Step step;
        std::copy(cells, cells + NumCells, step.cells.begin());
        step.numLegal = static_cast<std::int16_t>(legal.size());
        for (std::size_t k = 0; k < legal.size(); ++k) {
            step.legal[k] = static_cast<std::int16_t>(legal[k]);
        }
        step.action = static_cast<std::int16_t>(action);
        step.logProbability = static_cast<float>(std::log(weights[chosen] / total));
        step.value = value;
        mine.push_back(step);
    }
    environment.Step(action);
    ++steps;
    if (environment.IsEpisodeOver()) {
        completed += FinishEpisode(board);
    }
    return completed;
}

std::int64_t RolloutCollector::PlayEasy(Board& board) {
    SelfPlayEnvironment& environment = board.environment;
    const int agent = environment.CurrentAgent();
    environment.Rewards(agent).Take();
    environment.Step(_easy.Choose(environment.Position(), agent, environment.LegalActions()));
    ++steps;
    return environment.IsEpisodeOver() ? FinishEpisode(board) : 0;
}

// Fills in the waiting decision and returns 1, or returns 0 if none waits, as on an agent's first
// turn of an episode.
std::int64_t RolloutCollector::Complete(std::vector<Step>& trajectory, float reward, bool done) {
    if (trajectory.empty() || trajectory.back().complete) {
        return 0;
    }
    trajectory.back().reward = reward;
    trajectory.back().done = done;
    trajectory.back().complete = true;
    return 1;
}

// Closes the last decision of each learning side, including the side that did not move last, then
// counts the game and starts the next.
std::int64_t RolloutCollector::FinishEpisode(Board& board) {
    std::int64_t completed = 0;
    float learnerReward = 0;
    int learners = 0;
    for (int agent = 0; agent < 2; ++agent) {
        auto& rewards = board.environment.Rewards(agent);
        const float cumulative = rewards.Cumulative();
        const float reward = rewards.Take();
        if (board.learns[static_cast<std::size_t>(agent)]) {
            completed += Complete(board.steps[static_cast<std::size_t>(agent)], reward, true);
            learnerReward += cumulative;
            ++learners;
        }
    }
    if (board.opponent == EasyRules) {
        ++_figures.easyGames;
        const int winner = board.environment.Winner();
        _figures.easyWins += winner >= 0 && board.learns[static_cast<std::size_t>(winner)] ? 1 : 0;
    }
    // Self-play has two learners, so their totals are averaged to count the game once.
    _figures.rewardSum += learnerReward / std::max(1, learners);
    ++_figures.rewardCount;
    _figures.movesInEpisodes += board.environment.CurrentTurn();
    ++episodes;
    // Winner, turn count and rewards are read above because Restart begins a new episode; the new
    // opponent may change learns, so it too is drawn last.
    board.environment.Restart();
    AssignOpponent(board);
    return completed;
}

// Advantages by GAE over each agent's own decisions, then the finished decisions as one
// batch; a decision still waiting for its reward is carried into the next rollout.
Batch RolloutCollector::TakeBatch() {
    std::vector<std::uint8_t> cells;
    std::vector<std::uint8_t> masks;
    std::vector<std::int64_t> actions;
    std::vector<float> logProbabilities, advantages, returns;
    const auto gamma = static_cast<float>(_config.gamma);
    const auto lambda = static_cast<float>(_config.gaeLambda);
    for (auto& board : _boards) {
        for (auto& trajectory : board->steps) {
            std::vector<float> advantage(trajectory.size(), 0.0F);
            // Runs backwards because each advantage builds on the next one. With gamma 0.99 and
            // lambda 0.95, take values 0.5 and 0.6, rewards 0 and 1, the second step done: the
            // second advantage is 1 - 0.6 = 0.4, the first 0.99 * 0.6 - 0.5 + 0.9405 * 0.4 =
            // 0.470.
            for (std::size_t i = trajectory.size(); i-- > 0;) {
                const Step& step = trajectory[i];
                if (!step.complete) {
                    continue;
                }
                // Nothing is carried over the end of an episode, although the next entry may
                // belong to the following game.
                const bool hasNext = !step.done && i + 1 < trajectory.size();
                const float nextValue = hasNext ? trajectory[i + 1].value : 0.0F;
                const float delta = step.reward + gamma * nextValue - step.value;
                // A next decision still waiting for its reward lends its value to delta but has no
                // advantage to chain.
                const bool chain = hasNext && trajectory[i + 1].complete;
                advantage[i] = delta + (chain ? gamma * lambda * advantage[i + 1] : 0.0F);
            }
            for (std::size_t i = 0; i < trajectory.size(); ++i) {
                const Step& step = trajectory[i];
                if (!step.complete) {
                    continue;
                }
                cells.insert(cells.end(), step.cells.begin(), step.cells.end());
                std::array<std::uint8_t, NumActions> mask{};
                for (int k = 0; k < step.numLegal; ++k) {
                    mask[static_cast<std::size_t>(step.legal[static_cast<std::size_t>(k)])] = 1;
                }
                masks.insert(masks.end(), mask.begin(), mask.end());
                actions.push_back(step.action);
                logProbabilities.push_back(step.logProbability);
                advantages.push_back(advantage[i]);
                // The target for the value estimate: in the example above, 0.470 + 0.5 = 0.970 for
                // the first step.
                returns.push_back(advantage[i] + step.value);
            }
            if (!trajectory.empty() && !trajectory.back().complete) {
                // Copied out first, since assign must not be given a reference into the vector it
                // overwrites.
                const Step pending = trajectory.back();
                trajectory.assign(1, pending);
            } else {
                trajectory.clear();
            }
        }
    }
    Batch batch;
    batch.size = static_cast<std::int64_t>(actions.size());
    batch.codes = CellCodes(cells.data(), batch.size);
    // from_blob only borrows the local vector. Converting to bool allocates new storage here; the
    // tensors below keep their type and so need clone to outlive this function.
    batch.masks =
        torch::from_blob(masks.data(), {batch.size, NumActions}, torch::kUInt8).to(torch::kBool);
    batch.actions = torch::from_blob(actions.data(), {batch.size}, torch::kInt64).clone();
    batch.logProbabilities =
        torch::from_blob(logProbabilities.data(), {batch.size}, torch::kFloat32).clone();
    batch.advantages = torch::from_blob(advantages.data(), {batch.size}, torch::kFloat32).clone();
    batch.returns = torch::from_blob(returns.data(), {batch.size}, torch::kFloat32).clone();
    return batch;
}

}  // namespace Zelbar::Trainer
