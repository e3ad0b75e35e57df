#include "PpoTrainer.h"

#include <dlfcn.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "EasyOpponent.h"
#include "Evaluation.h"
#include "Learning/MlpModelFile.h"
#include "Learning/SelfPlayEnvironment.h"
#include "PolicyNetwork.h"

namespace Zelbar::Trainer {

namespace fs = std::filesystem;
using Learning::SelfPlayEnvironment;
using Learning::SelfPlayPosition;
using Learning::TrainingStatistics;

namespace {

constexpr int NumCells = SelfPlayPosition::NumCells;
constexpr int NumActions = PolicyNetworkImpl::NumActions;
constexpr int Latest = -1;     // the opponent is the policy being trained
constexpr int EasyRules = -2;  // the opponent is the Easy heuristic

// One decision of a learning agent, waiting for its reward until the agent decides again or the
// episode ends.
struct Step {
    std::array<std::uint8_t, NumCells> cells{};
    std::array<std::int16_t, SelfPlayPosition::MaxLegalActions> legal{};
    std::int16_t numLegal = 0;
    std::int16_t action = 0;
    float logProbability = 0;
    float value = 0;
    float reward = 0;
    bool done = false;
    bool complete = false;
};

struct Board {
    SelfPlayEnvironment environment;
    std::array<bool, 2> learns{true, true};
    int opponent = Latest;
    float episodeReward = 0;  // the learning side's (both sides' mean against itself)
    std::array<std::vector<Step>, 2> steps;

    explicit Board(TrainingStatistics* statistics) : environment(statistics) {}
};

struct Batch {
    torch::Tensor codes, masks, actions, logProbabilities, advantages, returns;
    std::int64_t size = 0;
};

struct UpdateFigures {
    double policyLoss = 0, valueLoss = 0, entropy = 0, approxKl = 0;
};

// Debian's OpenBLAS keeps a pool of its own threads, one per core unless told otherwise, beside
// libtorch's; on a shared machine both must keep to the configured count.
void LimitThreads(int threads) {
    torch::set_num_threads(threads);
    using SetThreads = void (*)(int);
    if (const auto set =
            reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"))) {
        set(threads);
    }
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

struct PpoTrainer::Impl {
    TrainerConfig config;
    fs::path directory;
    PolicyNetwork network;
    std::unique_ptr<torch::optim::Adam> optimizer;
    std::vector<PolicyNetwork> snapshots;
    std::size_t nextSnapshot = 0;
    std::vector<std::unique_ptr<Board>> boards;
    TrainingStatistics statistics;
    std::mt19937_64 random;
    std::int64_t steps = 0, episodes = 0, iteration = 0;
    double bestEasyScore = -1;
    double rewardSum = 0;
    std::int64_t rewardCount = 0;
    EasyOpponent easy;
    std::int64_t easyGames = 0, easyWins = 0;

    Impl(const TrainerConfig& c, const fs::path& d)
        : config(c), directory(d), network(nullptr), random(c.seed), easy(c.seed) {
        LimitThreads(c.threads);
        torch::manual_seed(static_cast<std::uint64_t>(c.seed));
        network = PolicyNetwork(c.hiddenSizes);
        optimizer = std::make_unique<torch::optim::Adam>(
            network->parameters(), torch::optim::AdamOptions(c.learningRate).eps(1e-5));
        for (int i = 0; i < c.numEnvironments; ++i) {
            boards.push_back(std::make_unique<Board>(&statistics));
        }
        for (auto& board : boards) {
            AssignOpponent(*board);
        }
    }

    void AssignOpponent(Board& board) {
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        board.episodeReward = 0;
        if (unit(random) < config.easyOpponentRatio) {
            const bool first = unit(random) < 0.5;
            board.learns = {first, !first};
            board.opponent = EasyRules;
            return;
        }
        if (snapshots.empty() || unit(random) < config.latestOpponentRatio) {
            board.learns = {true, true};
            board.opponent = Latest;
            return;
        }
        const bool first = unit(random) < 0.5;
        board.learns = {first, !first};
        board.opponent = static_cast<int>(random() % snapshots.size());
    }

    PolicyNetwork& NetworkOf(int opponent) {
        return opponent == Latest ? network : snapshots[static_cast<std::size_t>(opponent)];
    }

    // One move on every board: the boards are grouped by the network that moves on them, each
    // group is evaluated in one batch, and a move is drawn from the masked distribution.
    std::int64_t Tick() {
        std::map<int, std::vector<std::size_t>> groups;
        std::int64_t samples = 0;
        for (std::size_t b = 0; b < boards.size(); ++b) {
            Board& board = *boards[b];
            const int agent = board.environment.CurrentAgent();
            if (board.opponent == EasyRules && !board.learns[static_cast<std::size_t>(agent)]) {
                samples += PlayEasy(board);
                continue;
            }
            groups[board.learns[static_cast<std::size_t>(agent)] ? Latest : board.opponent]
                .push_back(b);
        }
        for (auto& [opponent, members] : groups) {
            samples += MoveGroup(NetworkOf(opponent), members);
        }
        return samples;
    }

    std::int64_t MoveGroup(PolicyNetwork& policy, const std::vector<std::size_t>& members) {
        const auto count = static_cast<std::int64_t>(members.size());
        std::vector<std::uint8_t> cells(static_cast<std::size_t>(count * NumCells));
        for (std::int64_t i = 0; i < count; ++i) {
            boards[members[static_cast<std::size_t>(i)]]->environment.Observe(
                std::span<std::uint8_t, NumCells>(cells.data() + i * NumCells, NumCells));
        }
        torch::Tensor logits, values;
        {
            c10::InferenceMode inference;
            auto output = policy->forward(CellCodes(cells.data(), count));
            logits = output.logits.contiguous();
            values = output.value.contiguous();
        }
        const float* logit = logits.data_ptr<float>();
        const float* value = values.data_ptr<float>();
        std::int64_t samples = 0;
        for (std::int64_t i = 0; i < count; ++i) {
            Board& board = *boards[members[static_cast<std::size_t>(i)]];
            samples += Play(board, cells.data() + i * NumCells, logit + i * NumActions, value[i]);
        }
        return samples;
    }

    // Draws and plays a move on one board; returns the learner decisions it completed.
    std::int64_t Play(Board& board, const std::uint8_t* cells, const float* logits, float value) {
        SelfPlayEnvironment& environment = board.environment;
        const int agent = environment.CurrentAgent();
        const auto legal = environment.LegalActions();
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
        double pick = std::uniform_real_distribution<double>(0.0, total)(random);
        std::size_t chosen = legal.size() - 1;
        for (std::size_t k = 0; k < legal.size(); ++k) {
            if ((pick -= weights[k]) < 0) {
                chosen = k;
                break;
            }
        }
        const int action = legal[chosen];
        std::int64_t completed = 0;
        const float reward = environment.Rewards(agent).Take();
        auto& mine = board.steps[static_cast<std::size_t>(agent)];
        if (board.learns[static_cast<std::size_t>(agent)]) {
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

    std::int64_t PlayEasy(Board& board) {
        SelfPlayEnvironment& environment = board.environment;
        const int agent = environment.CurrentAgent();
        environment.Rewards(agent).Take();
        environment.Step(easy.Choose(environment.Position(), agent, environment.LegalActions()));
        ++steps;
        return environment.IsEpisodeOver() ? FinishEpisode(board) : 0;
    }

    static std::int64_t Complete(std::vector<Step>& steps, float reward, bool done) {
        if (steps.empty() || steps.back().complete) {
            return 0;
        }
        steps.back().reward = reward;
        steps.back().done = done;
        steps.back().complete = true;
        return 1;
    }

    std::int64_t FinishEpisode(Board& board) {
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
            ++easyGames;
            const int winner = board.environment.Winner();
            easyWins += winner >= 0 && board.learns[static_cast<std::size_t>(winner)] ? 1 : 0;
        }
        rewardSum += learnerReward / std::max(1, learners);
        ++rewardCount;
        ++episodes;
        board.environment.Restart();
        AssignOpponent(board);
        return completed;
    }

    // Advantages by GAE over each agent's own decisions, then the finished decisions as one
    // batch; a decision still waiting for its reward is carried into the next rollout.
    Batch Collect() {
        std::vector<std::uint8_t> cells;
        std::vector<std::uint8_t> masks;
        std::vector<std::int64_t> actions;
        std::vector<float> logProbabilities, advantages, returns;
        const auto gamma = static_cast<float>(config.gamma);
        const auto lambda = static_cast<float>(config.gaeLambda);
        for (auto& board : boards) {
            for (auto& trajectory : board->steps) {
                std::vector<float> advantage(trajectory.size(), 0.0F);
                for (std::size_t i = trajectory.size(); i-- > 0;) {
                    const Step& step = trajectory[i];
                    if (!step.complete) {
                        continue;
                    }
                    const bool hasNext = !step.done && i + 1 < trajectory.size();
                    const float nextValue = hasNext ? trajectory[i + 1].value : 0.0F;
                    const float delta = step.reward + gamma * nextValue - step.value;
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
                    returns.push_back(advantage[i] + step.value);
                }
                if (!trajectory.empty() && !trajectory.back().complete) {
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
        batch.masks = torch::from_blob(masks.data(), {batch.size, NumActions}, torch::kUInt8)
                          .to(torch::kBool);
        batch.actions = torch::from_blob(actions.data(), {batch.size}, torch::kInt64).clone();
        batch.logProbabilities =
            torch::from_blob(logProbabilities.data(), {batch.size}, torch::kFloat32).clone();
        batch.advantages =
            torch::from_blob(advantages.data(), {batch.size}, torch::kFloat32).clone();
        batch.returns = torch::from_blob(returns.data(), {batch.size}, torch::kFloat32).clone();
        return batch;
    }

    UpdateFigures Update(const Batch& batch) {
        UpdateFigures figures;
        int minibatches = 0;
        const auto clip = config.clipRange;
        for (int epoch = 0; epoch < config.epochs; ++epoch) {
            const torch::Tensor order = torch::randperm(batch.size, torch::kInt64);
            for (std::int64_t start = 0; start < batch.size; start += config.minibatchSize) {
                const std::int64_t end = std::min(batch.size, start + config.minibatchSize);
                if (end - start < 2) {
                    continue;
                }
                const torch::Tensor index = order.slice(0, start, end);
                const auto output = network->forward(batch.codes.index_select(0, index));
                // Illegal moves get no probability, in the update as in the rollout.
                const torch::Tensor logits = output.logits.masked_fill(
                    batch.masks.index_select(0, index).logical_not(), -1.0e9);
                const torch::Tensor logAll = torch::log_softmax(logits, 1);
                const torch::Tensor logProbability =
                    logAll.gather(1, batch.actions.index_select(0, index).unsqueeze(1)).squeeze(1);
                const torch::Tensor oldLog = batch.logProbabilities.index_select(0, index);
                torch::Tensor advantage = batch.advantages.index_select(0, index);
                advantage = (advantage - advantage.mean()) / (advantage.std() + 1e-8);
                const torch::Tensor ratio = torch::exp(logProbability - oldLog);
                const torch::Tensor policyLoss =
                    -torch::min(ratio * advantage,
                                torch::clamp(ratio, 1 - clip, 1 + clip) * advantage)
                         .mean();
                const torch::Tensor valueLoss =
                    0.5 * (output.value - batch.returns.index_select(0, index)).pow(2).mean();
                const torch::Tensor entropy = -(torch::exp(logAll) * logAll).sum(1).mean();
                const torch::Tensor loss = policyLoss + config.valueCoefficient * valueLoss -
                                           config.entropyCoefficient * entropy;
                optimizer->zero_grad();
                loss.backward();
                torch::nn::utils::clip_grad_norm_(network->parameters(), config.maxGradNorm);
                optimizer->step();
                figures.policyLoss += policyLoss.item<double>();
                figures.valueLoss += valueLoss.item<double>();
                figures.entropy += entropy.item<double>();
                figures.approxKl += (oldLog - logProbability).mean().item<double>();
                ++minibatches;
            }
        }
        if (minibatches > 0) {
            figures.policyLoss /= minibatches;
            figures.valueLoss /= minibatches;
            figures.entropy /= minibatches;
            figures.approxKl /= minibatches;
        }
        return figures;
    }

    void TakeSnapshot() {
        PolicyNetwork copy(config.hiddenSizes);
        copy->CopyFrom(*network);
        if (static_cast<int>(snapshots.size()) < config.snapshotWindow) {
            snapshots.push_back(copy);
        } else {
            snapshots[nextSnapshot] = copy;
            nextSnapshot = (nextSnapshot + 1) % snapshots.size();
        }
    }

    fs::path CheckpointDirectory() const { return directory / "checkpoint"; }

    void SaveCheckpoint() {
        const fs::path temporary = directory / "checkpoint.partial";
        fs::remove_all(temporary);
        fs::create_directories(temporary);
        torch::save(network, (temporary / "network.pt").string());
        torch::save(*optimizer, (temporary / "optimizer.pt").string());
        for (std::size_t i = 0; i < snapshots.size(); ++i) {
            torch::save(snapshots[i],
                        (temporary / ("snapshot" + std::to_string(i) + ".pt")).string());
        }
        const nlohmann::json state = {{"steps", steps},
                                      {"episodes", episodes},
                                      {"iteration", iteration},
                                      {"snapshots", snapshots.size()},
                                      {"nextSnapshot", nextSnapshot},
                                      {"bestEasyScore", bestEasyScore}};
        std::ofstream(temporary / "state.json") << state.dump(2);
        // The old checkpoint goes only once the new one is complete.
        fs::remove_all(CheckpointDirectory());
        fs::rename(temporary, CheckpointDirectory());
    }

    bool LoadCheckpoint() {
        const fs::path from = CheckpointDirectory();
        if (!fs::exists(from / "state.json")) {
            return false;
        }
        const auto state = nlohmann::json::parse(std::ifstream(from / "state.json"));
        torch::load(network, (from / "network.pt").string());
        torch::load(*optimizer, (from / "optimizer.pt").string());
        snapshots.clear();
        for (std::size_t i = 0; i < state.at("snapshots").get<std::size_t>(); ++i) {
            PolicyNetwork snapshot(config.hiddenSizes);
            torch::load(snapshot, (from / ("snapshot" + std::to_string(i) + ".pt")).string());
            snapshots.push_back(snapshot);
        }
        steps = state.at("steps").get<std::int64_t>();
        episodes = state.at("episodes").get<std::int64_t>();
        iteration = state.at("iteration").get<std::int64_t>();
        nextSnapshot = state.at("nextSnapshot").get<std::size_t>();
        bestEasyScore = state.at("bestEasyScore").get<double>();
        random.seed(config.seed + static_cast<std::uint64_t>(iteration));
        return true;
    }

    void Export(const fs::path& path) const {
        Learning::MlpModelFile::WriteFile(path.string(), network->ExportLayers());
    }

    // A few games against Easy with the exported policy; the best one so far is kept.
    double QuickEvaluation() {
        const fs::path model = directory / "model.zmlp";
        Export(model);
        EvaluationOptions options;
        options.modelPath = model.string();
        options.opponents = {"Easy"};
        options.games = std::max(1, config.evaluationGames / 2);
        options.threads = config.threads;
        options.seed = config.seed + static_cast<std::uint64_t>(iteration);
        double score = 0;
        for (const auto& row : Evaluate(options)) {
            score += row.Score() / 2;
        }
        if (score >= bestEasyScore) {
            bestEasyScore = score;
            fs::copy_file(model, directory / "best.zmlp", fs::copy_options::overwrite_existing);
        }
        return score;
    }
};

PpoTrainer::PpoTrainer(const TrainerConfig& config, const std::string& runDirectory)
    : _impl(std::make_unique<Impl>(config, runDirectory)) {
    fs::create_directories(runDirectory);
    std::ofstream(_impl->directory / "config.json") << config.ToJson() << '\n';
    if (_impl->LoadCheckpoint()) {
        std::printf("resumed at step %lld (iteration %lld)\n", static_cast<long long>(_impl->steps),
                    static_cast<long long>(_impl->iteration));
    }
}

PpoTrainer::~PpoTrainer() = default;

void PpoTrainer::ExportModel(const std::string& path) const {
    _impl->Export(path);
}

void PpoTrainer::Run() {
    Impl& t = *_impl;
    const fs::path logPath = t.directory / "log.csv";
    const bool newLog = !fs::exists(logPath);
    std::ofstream log(logPath, std::ios::app);
    if (newLog) {
        log << "iteration,steps,episodes,steps_per_s,winner_first,winner_second,perfect_first,"
               "perfect_second,mean_reward,policy_loss,value_loss,entropy,approx_kl,easy_score,"
               "elapsed_s\n";
    }
    const auto started = std::chrono::steady_clock::now();
    const std::int64_t startSteps = t.steps;
    while (t.steps < t.config.totalSteps) {
        const auto iterationStart = std::chrono::steady_clock::now();
        const std::int64_t iterationSteps = t.steps;
        std::int64_t samples = 0;
        while (samples < t.config.samplesPerIteration) {
            samples += t.Tick();
        }
        const Batch batch = t.Collect();
        const double rolloutSeconds = Seconds(iterationStart);
        const auto updateStart = std::chrono::steady_clock::now();
        const UpdateFigures figures = t.Update(batch);
        const double updateSeconds = Seconds(updateStart);
        ++t.iteration;
        if (t.iteration % t.config.snapshotInterval == 0) {
            t.TakeSnapshot();
        }
        double easyScore = NAN;
        if (t.config.evaluationInterval > 0 && t.iteration % t.config.evaluationInterval == 0) {
            easyScore = t.QuickEvaluation();
        }
        if (t.iteration % t.config.checkpointInterval == 0 || t.steps >= t.config.totalSteps) {
            t.SaveCheckpoint();
            t.Export(t.directory / "model.zmlp");
        }
        const double rate = static_cast<double>(t.steps - iterationSteps) / Seconds(iterationStart);
        const double overall = static_cast<double>(t.steps - startSteps) / Seconds(started);
        const double eta = static_cast<double>(t.config.totalSteps - t.steps) / overall;
        const double meanReward = t.rewardCount > 0 ? t.rewardSum / t.rewardCount : 0.0;
        const auto& s = t.statistics;
        std::printf(
            "it %lld  steps %lld  episodes %lld  %.0f steps/s  win 1st %.3f 2nd %.3f  perfect "
            "1st %.3f 2nd %.3f  reward %+.3f  pi-loss %+.4f  entropy %.3f  kl %.4f  easy-games "
            "%.3f%s  (play %.1f s, update %.1f s)  eta %.0f s\n",
            static_cast<long long>(t.iteration), static_cast<long long>(t.steps),
            static_cast<long long>(t.episodes), rate, s.Mean(TrainingStatistics::WinnerFirst),
            s.Mean(TrainingStatistics::WinnerSecond), s.Mean(TrainingStatistics::PerfectFirst),
            s.Mean(TrainingStatistics::PerfectSecond), meanReward, figures.policyLoss,
            figures.entropy, figures.approxKl,
            t.easyGames > 0 ? static_cast<double>(t.easyWins) / t.easyGames : 0.0,
            std::isnan(easyScore) ? "" : ("  vs Easy " + std::to_string(easyScore)).c_str(),
            rolloutSeconds, updateSeconds, eta);
        std::fflush(stdout);
        log << t.iteration << ',' << t.steps << ',' << t.episodes << ',' << rate << ','
            << s.Mean(TrainingStatistics::WinnerFirst) << ','
            << s.Mean(TrainingStatistics::WinnerSecond) << ','
            << s.Mean(TrainingStatistics::PerfectFirst) << ','
            << s.Mean(TrainingStatistics::PerfectSecond) << ',' << meanReward << ','
            << figures.policyLoss << ',' << figures.valueLoss << ',' << figures.entropy << ','
            << figures.approxKl << ','
            << (std::isnan(easyScore) ? std::string() : std::to_string(easyScore)) << ','
            << Seconds(started) << std::endl;
        t.statistics.Reset();
        t.rewardSum = 0;
        t.rewardCount = 0;
        t.easyGames = 0;
        t.easyWins = 0;
    }
    t.SaveCheckpoint();
    t.Export(t.directory / "model.zmlp");
}

}  // namespace Zelbar::Trainer
