/*
 * Tests the policy network's export and copying, and the JSON form of the training configuration.
 * The export test sends the same positions through libtorch and through the policy read back from
 * the written model, then compares the action scores. RandomObservations supplies the positions
 * and OneHot reshapes them for the second path, since the two take their input in different forms.
 */
#include "PolicyNetwork.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "Learning/MlpModelFile.h"
#include "Learning/SelfPlayEnvironment.h"
#include "TrainerConfig.h"

namespace Zelbar::Trainer {
namespace {

using Learning::SelfPlayPosition;

// Positions from random play, so the cells hold stacks and both sides' tokens.
std::vector<std::array<std::uint8_t, SelfPlayPosition::NumCells>> RandomObservations(int count) {
    // A fixed seed repeats the same action draws on each run.
    std::mt19937 random(3);
    Learning::SelfPlayEnvironment environment;
    std::vector<std::array<std::uint8_t, SelfPlayPosition::NumCells>> observations;
    while (static_cast<int>(observations.size()) < count) {
        observations.emplace_back();
        environment.Observe(observations.back());
        const auto legal = environment.LegalActions();
        environment.Step(legal[random() % legal.size()]);
        // Restarting at once keeps the next pass from asking a finished game for its legal
        // actions; an empty list would make the modulo above divide by zero.
        if (environment.IsEpisodeOver()) {
            environment.Restart();
        }
    }
    return observations;
}

// Each cell owns a block of CellRange inputs with a single one in it: code 3 in cell 2 sets input
// 2 * CellRange + 3. A code of CellRange or more would land in the next cell's block.
std::vector<float> OneHot(const std::array<std::uint8_t, SelfPlayPosition::NumCells>& cells) {
    std::vector<float> values(PolicyNetworkImpl::NumInputs, 0.0F);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        values[i * PolicyNetworkImpl::CellRange + cells[i]] = 1.0F;
    }
    return values;
}

class PolicyNetworkExport : public ::testing::TestWithParam<std::vector<int>> {};

// The game evaluates the exported file with Eigen; it must choose as libtorch scores.
TEST_P(PolicyNetworkExport, EigenForwardAgreesWithLibtorchOnTheWrittenFile) {
    torch::manual_seed(5);
    PolicyNetwork network(GetParam());
    {
        // Trained weights are not small; spread them so a wrong index or transpose shows.
        torch::NoGradGuard noGrad;
        // normal_ writes in place to parameters that require gradients, which autograd refuses
        // while gradients are on.
        for (auto& parameter : network->parameters()) {
            parameter.normal_(0.0, 0.3);
        }
    }
    std::stringstream file;
    Learning::MlpModelFile::Write(file, network->ExportLayers());
    auto policy = Learning::MlpPolicy::ForGame(Learning::MlpModelFile::Read(file));

    const auto observations = RandomObservations(64);
    std::vector<std::uint8_t> cells;
    for (const auto& observation : observations) {
        cells.insert(cells.end(), observation.begin(), observation.end());
    }
    torch::Tensor logits;
    {
        c10::InferenceMode inference;
        // The count 64 must match the observations flattened above, as CellCodes gets only a
        // pointer. contiguous makes the rows lie one after another for the pointer arithmetic
        // below.
        logits = network->forward(CellCodes(cells.data(), 64)).logits.contiguous();
    }
    std::vector<float> eigen(PolicyNetworkImpl::NumActions);
    for (std::size_t b = 0; b < observations.size(); ++b) {
        policy.Evaluate(OneHot(observations[b]), eigen);
        const float* expected = logits.data_ptr<float>() + b * PolicyNetworkImpl::NumActions;
        for (int a = 0; a < PolicyNetworkImpl::NumActions; ++a) {
            // The tolerance grows with the score: 1e-4 at 0, 1e-3 at 9 or -9.
            ASSERT_NEAR(eigen[static_cast<std::size_t>(a)], expected[a],
                        1e-4F * (1.0F + std::abs(expected[a])))
                << "observation " << b << ", action " << a;
        }
    }
}

// One, two and three hidden layers, with differing widths so that swapped dimensions do not fit by
// chance.
INSTANTIATE_TEST_SUITE_P(Shapes, PolicyNetworkExport,
                         ::testing::Values(std::vector<int>{16}, std::vector<int>{64, 32},
                                           std::vector<int>{32, 24, 16}));

TEST(PolicyNetworkCopy, CopiesEveryParameter) {
    PolicyNetwork a(std::vector<int>{8, 8});
    PolicyNetwork b(std::vector<int>{8, 8});
    b->CopyFrom(*a);
    const auto codes = CellCodes(std::vector<std::uint8_t>(90, 10).data(), 1);
    EXPECT_TRUE(torch::equal(a->forward(codes).logits, b->forward(codes).logits));
    // The export test compares logits only, so the value output is checked here.
    EXPECT_TRUE(torch::equal(a->forward(codes).value, b->forward(codes).value));
}

TEST(TrainerConfigJson, KeepsDefaultsForMissingMembersAndRejectsBadValues) {
    const auto config = TrainerConfig::FromJson(R"({"hiddenSizes": [64], "epochs": 3})");
    EXPECT_EQ(config.hiddenSizes, std::vector<int>{64});
    EXPECT_EQ(config.epochs, 3);
    EXPECT_EQ(config.minibatchSize, TrainerConfig().minibatchSize);
    // TrainerConfig has no equality operator, so the round trip is compared as text.
    EXPECT_EQ(TrainerConfig::FromJson(config.ToJson()).ToJson(), config.ToJson());
    // The first three fail a range check; the last two raise JSON exceptions that must arrive
    // translated.
    for (const char* bad : {R"({"hiddenSizes": []})", R"({"epochs": 0})",
                            R"({"latestOpponentRatio": 2})", R"({"epochs": "four"})", "{"}) {
        EXPECT_THROW(TrainerConfig::FromJson(bad), std::runtime_error) << bad;
    }
}

}  // namespace
}  // namespace Zelbar::Trainer
