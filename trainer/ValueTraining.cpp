/*
 * Trains a network to predict win, draw or loss for the side to move, from games a given policy
 * plays against itself. TrainValueCommand checks the arguments and calls TrainValueNetwork, which
 * gets labelled positions from PlaySelfPlayGames, splits them by game, trains, and writes the
 * weights. The label order win 0, draw 1, loss 2 is fixed where the samples are gathered and
 * carries through to the exported outputs.
 */
#include "ValueTraining.h"

#include <torch/torch.h>

#include <array>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <thread>

#include "Learning/MlpModelFile.h"
#include "Match/Position.h"
#include "Match/Solo/AIs/ForcedLine.h"
#include "Match/Solo/AIs/PositionEvaluator.h"
#include "PolicyNetwork.h"

namespace Zelbar::Trainer {

namespace {

using Match::Position;
using Match::Solo::AIs::ForcedLine;
using Match::Solo::AIs::PositionEvaluator;
constexpr int NumCells = PolicyNetworkImpl::NumCells;
constexpr int NumOutcomes = 3;

// cells holds NumCells bytes for each entry of sides, in order of play. A negative winner counts
// as a draw.
struct GameRecord {
    std::vector<std::uint8_t> cells;
    std::vector<int> sides;
    int winner = -1;
};

// An immediate win is taken even in the random opening plies. Otherwise a move is drawn at random,
// evenly or by the evaluator's priors. The position must have a legal move, which PlayGame checks
// first.
Match::Move ChooseMove(const Position& position, PositionEvaluator& evaluator,
                       std::mt19937_64& random, bool atRandom) {
    if (const Match::Move win = ForcedLine::WinNow(position); win.IsValid()) {
        return win;
    }
    const Match::MoveList moves = position.LegalMoves();
    std::array<float, Match::MoveList::Capacity> weights{};
    if (atRandom) {
        weights.fill(1.0F);
    } else {
        evaluator.Priors(position, moves, weights);
    }
    // Only the first moves.Size() weights take part, and they need not sum to 1 because the
    // distribution normalises them.
    std::discrete_distribution<int> pick(weights.begin(), weights.begin() + moves.Size());
    return moves[pick(random)];
}

GameRecord PlayGame(const ValueTrainingOptions& options, PositionEvaluator& evaluator, int game) {
    // The seed depends on the game number, not the thread: seed 1 and game 7 give 1000010. Runs
    // with different seeds share no game seed while there are fewer than 1,000,003 games.
    std::mt19937_64 random(options.seed * 1'000'003ULL + static_cast<std::uint64_t>(game));
    Position position = Position::Opening(5, 6);
    GameRecord record;
    for (int ply = 0; ply < options.maxPlies; ++ply) {
        if (position.LegalMoves().Empty()) {
            record.winner = 1 - position.SideToMove();  // no move: a loss on time
            return record;
        }
        const std::size_t at = record.cells.size();
        record.cells.resize(at + NumCells);
        // Recorded before Apply, from the mover's own view; afterwards SideToMove may name the
        // other player.
        position.Observe(position.SideToMove(),
                         std::span<std::uint8_t, NumCells>(record.cells.data() + at, NumCells));
        record.sides.push_back(position.SideToMove());
        position.Apply(ChooseMove(position, evaluator, random, ply < options.randomPlies));
        if (position.IsOver()) {
            record.winner = position.Winner();
            return record;
        }
    }
    return record;  // capped: a draw
}

// The first layer sums one embedding row per cell code, which equals a linear layer over one-hot
// inputs without multiplying by the zeros. hiddenSizes must not be empty; sizes {64, 32} give a
// 64-wide embedding, one 64 to 32 layer and a 32 to 3 output.
class ValueNetworkImpl : public torch::nn::Module {
public:
    explicit ValueNetworkImpl(const std::vector<int>& hiddenSizes) {
        const int first = hiddenSizes.front();
        input_ = register_module(
            "input", torch::nn::EmbeddingBag(
                         torch::nn::EmbeddingBagOptions(PolicyNetworkImpl::NumInputs, first)
                             .mode(torch::kSum)));
        // Scaled to the number of rows summed: each weight has variance 1 / (3 * NumCells), so a
        // sum over NumCells rows starts with variance 1/3 whatever the board size.
        torch::nn::init::uniform_(input_->weight, -1.0 / std::sqrt(NumCells),
                                  1.0 / std::sqrt(NumCells));
        inputBias_ = register_parameter("input_bias", torch::zeros({first}));
        hidden_ = register_module("hidden", torch::nn::ModuleList());
        for (std::size_t i = 1; i < hiddenSizes.size(); ++i) {
            hidden_->push_back(torch::nn::Linear(hiddenSizes[i - 1], hiddenSizes[i]));
        }
        out_ = register_module("out", torch::nn::Linear(hiddenSizes.back(), NumOutcomes));
    }

    // Returns raw logits; the cross-entropy loss applies the softmax itself.
    torch::Tensor forward(const torch::Tensor& codes) {
        torch::Tensor x = torch::relu(input_->forward(codes) + inputBias_);
        for (const auto& layer : *hidden_) {
            x = torch::relu(layer->as<torch::nn::Linear>()->forward(x));
        }
        return out_->forward(x);
    }

    // The layers must be listed in the order forward applies them, with the same activations.
    std::vector<Learning::MlpLayer> ExportLayers() const {
        std::vector<Learning::MlpLayer> layers;
        // An embedding stores one row per input, a Linear one row per output, hence the transpose.
        layers.push_back(ExportLayer(input_->weight.t(), inputBias_, Learning::Activation::Relu));
        for (const auto& module : *hidden_) {
            const auto* linear = module->as<torch::nn::Linear>();
            layers.push_back(ExportLayer(linear->weight, linear->bias, Learning::Activation::Relu));
        }
        layers.push_back(ExportLayer(out_->weight, out_->bias, Learning::Activation::Identity));
        return layers;
    }

private:
    torch::nn::EmbeddingBag input_{nullptr};
    torch::Tensor inputBias_;
    torch::nn::ModuleList hidden_;
    torch::nn::Linear out_{nullptr};
};
// Defines ValueNetwork as a shared handle to the module, so copying it does not copy the weights.
TORCH_MODULE(ValueNetwork);

struct Split {
    torch::Tensor codes;
    torch::Tensor labels;
};

// Games 0, 20, 40 and so on go to validation, the others to training. The split is by game because
// positions of one game are alike and share its result; splitting them would make the validation
// figures look too good.
Split Select(const ValueSamples& samples, bool validation) {
    std::vector<std::uint8_t> cells;
    std::vector<std::int64_t> labels;
    for (std::size_t i = 0; i < samples.labels.size(); ++i) {
        if ((samples.games[i] % 20 == 0) == validation) {
            cells.insert(cells.end(),
                         samples.cells.begin() + static_cast<std::ptrdiff_t>(i) * NumCells,
                         samples.cells.begin() + static_cast<std::ptrdiff_t>(i + 1) * NumCells);
            labels.push_back(samples.labels[i]);
        }
    }
    const auto count = static_cast<std::int64_t>(labels.size());
    return {CellCodes(cells.data(), count), torch::tensor(labels, torch::kInt64)};
}

// Returns the mean loss and the share of positions whose largest logit is the true outcome, taking
// the whole split in one pass without gradients.
std::pair<double, double> Measure(ValueNetwork& network, const Split& split) {
    torch::NoGradGuard noGrad;
    const torch::Tensor logits = network->forward(split.codes);
    const double loss = torch::cross_entropy_loss(logits, split.labels).item<double>();
    const double accuracy =
        logits.argmax(1).eq(split.labels).to(torch::kFloat64).mean().item<double>();
    return {loss, accuracy};
}

// A missing key gives the fallback; std::stoi throws if the text does not begin with a number or
// does not fit an int.
int IntOption(const std::map<std::string, std::string>& arguments, const std::string& key,
              int fallback) {
    const auto it = arguments.find(key);
    return it == arguments.end() ? fallback : std::stoi(it->second);
}

}  // namespace

ValueSamples PlaySelfPlayGames(const ValueTrainingOptions& options) {
    const Learning::MlpPolicy policy = Learning::MlpModelFile::LoadGamePolicy(options.policyPath);
    const int threads = std::max(1, options.threads);
    // Sized up front so that each thread writes only its own elements and needs no lock.
    std::vector<GameRecord> records(static_cast<std::size_t>(options.games));
    {
        // The jthreads join when this block ends, so all records are finished before they are read
        // below.
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            // t is captured by value because the loop changes it while the workers run; each
            // worker also has an evaluator of its own.
            workers.emplace_back([&, t] {
                PositionEvaluator evaluator(policy);
                // Games are dealt out in strides: with 4 threads and 10 games, thread 1 plays 1, 5
                // and 9.
                for (int game = t; game < options.games; game += threads) {
                    records[static_cast<std::size_t>(game)] = PlayGame(options, evaluator, game);
                }
            });
        }
    }
    ValueSamples samples;
    for (std::size_t game = 0; game < records.size(); ++game) {
        const GameRecord& record = records[game];
        samples.wins += record.winner == 0 ? 1 : 0;
        samples.losses += record.winner == 1 ? 1 : 0;
        samples.draws += record.winner < 0 ? 1 : 0;
        samples.cells.insert(samples.cells.end(), record.cells.begin(), record.cells.end());
        for (const int side : record.sides) {
            // Labels are from the view of the side to move: if player 1 wins, positions with sides
            // 0, 1, 0 get 2, 0, 2.
            samples.labels.push_back(record.winner < 0 ? 1 : (side == record.winner ? 0 : 2));
            samples.games.push_back(static_cast<int>(game));
        }
    }
    return samples;
}

ValueTrainingReport TrainValueNetwork(const ValueTrainingOptions& options) {
    torch::set_num_threads(std::max(1, options.threads));
    // Must come before the network is built, since it governs the initial weights as well as the
    // shuffling.
    torch::manual_seed(options.seed);
    const ValueSamples samples = PlaySelfPlayGames(options);
    std::printf("%d games: first mover %d wins, %d losses, %d draws; %zu positions\n",
                options.games, samples.wins, samples.losses, samples.draws, samples.labels.size());
    const Split training = Select(samples, false);
    const Split validation = Select(samples, true);
    ValueNetwork network(options.hiddenSizes);
    torch::optim::Adam optimizer(network->parameters(),
                                 torch::optim::AdamOptions(options.learningRate));
    const std::int64_t count = training.labels.size(0);
    // An empty split would leave no batches or no validation mean to divide by.
    if (count == 0 || validation.labels.size(0) == 0) {
        throw std::runtime_error("too few games to train a value network");
    }
    ValueTrainingReport report{count, validation.labels.size(0), 0, 0};
    for (int epoch = 1; epoch <= options.epochs; ++epoch) {
        const torch::Tensor order = torch::randperm(count, torch::kInt64);
        double total = 0;
        std::int64_t batches = 0;
        // The last batch may be short: 1000 positions in batches of 256 end with one of 232.
        // batchSize must be positive or start would not advance.
        for (std::int64_t start = 0; start < count; start += options.batchSize) {
            const torch::Tensor index =
                order.slice(0, start, std::min(count, start + options.batchSize));
            const torch::Tensor loss =
                torch::cross_entropy_loss(network->forward(training.codes.index_select(0, index)),
                                          training.labels.index_select(0, index));
            // backward adds to the stored gradients, so the previous batch's must be cleared
            // first.
            optimizer.zero_grad();
            loss.backward();
            optimizer.step();
            total += loss.item<double>();
            ++batches;
        }
        // Overwritten each epoch, so the report describes the weights of the last epoch, which are
        // the ones exported.
        std::tie(report.validationLoss, report.validationAccuracy) = Measure(network, validation);
        std::printf("epoch %d: training loss %.4f, validation loss %.4f, accuracy %.3f\n", epoch,
                    total / static_cast<double>(batches), report.validationLoss,
                    report.validationAccuracy);
        std::fflush(stdout);
    }
    Learning::MlpModelFile::WriteFile(options.outPath, network->ExportLayers());
    return report;
}

// Returns 0 on success and reports failures by throwing. Options not given keep their defaults.
int TrainValueCommand(const std::map<std::string, std::string>& arguments) {
    ValueTrainingOptions options;
    const auto require = [&](const std::string& key) {
        const auto it = arguments.find(key);
        if (it == arguments.end()) {
            throw std::runtime_error("train-value needs --" + key);
        }
        return it->second;
    };
    options.policyPath = require("policy");
    options.outPath = require("out");
    options.games = IntOption(arguments, "games", options.games);
    options.epochs = IntOption(arguments, "epochs", options.epochs);
    options.threads = IntOption(arguments, "threads", options.threads);
    options.seed = static_cast<std::uint64_t>(IntOption(arguments, "seed", 1));
    // Checked before any game is played. With 20 games, game 0 validates and games 1 to 19 train.
    if (options.games < 20 || options.epochs < 1) {
        throw std::runtime_error("train-value needs --games 20 or more and --epochs 1 or more");
    }
    TrainValueNetwork(options);
    // Read back as the game reads it, so a file the game would refuse never passes as done.
    Learning::MlpModelFile::LoadValueNetwork(options.outPath);
    std::printf("exported %s\n", options.outPath.c_str());
    return 0;
}

}  // namespace Zelbar::Trainer
