/*
 * Tests network evaluation against hand-computed results and the model file against its byte
 * layout, its round trip and its refusals. Small builders supply layers with predictable numbers,
 * and two helpers turn writing and reading into string operations, so a damaged file is made by
 * patching bytes at known offsets. Tests that need real files use fixed names in the temporary
 * directory and remove them again.
 */
#include "Learning/MlpPolicy.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Learning/MlpModelFile.h"

namespace Zelbar::Learning {
namespace {

// Weight (r, c) is start + 0.25 r - 0.5 c, so rows and columns step differently and a transposed
// matrix would not compare equal. With start 0.1, the weight at (1, 2) is 0.1 + 0.25 - 1 = -0.65.
MlpLayer Layer(int rows, int cols, Activation activation, float start) {
    MlpLayer layer;
    layer.Weights.resize(rows, cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            layer.Weights(r, c) =
                start + 0.25F * static_cast<float>(r) - 0.5F * static_cast<float>(c);
        }
    }
    // Evenly spaced from -0.5 to 0.5: three rows get -0.5, 0 and 0.5.
    layer.Biases = Eigen::VectorXf::LinSpaced(rows, -0.5F, 0.5F);
    layer.activation = activation;
    return layer;
}

// 3 -> 2 (ReLU) -> 2 (identity), small enough to check by hand.
std::vector<MlpLayer> TinyModel() {
    MlpLayer hidden;
    hidden.Weights.resize(2, 3);
    // The comma initialiser fills row by row: [1, -1, 0.5], then [-2, 1, 0].
    hidden.Weights << 1.0F, -1.0F, 0.5F, -2.0F, 1.0F, 0.0F;
    hidden.Biases.resize(2);
    hidden.Biases << 0.0F, 1.0F;
    hidden.activation = Activation::Relu;
    MlpLayer out;
    out.Weights.resize(2, 2);
    out.Weights << 1.0F, 2.0F, -1.0F, 0.5F;
    out.Biases.resize(2);
    out.Biases << 0.25F, 0.0F;
    return {hidden, out};
}

std::string Bytes(const std::vector<MlpLayer>& layers) {
    std::ostringstream out;
    MlpModelFile::Write(out, layers);
    return out.str();
}

// Gives the refusal's message, or "accepted" when reading succeeds. Only ModelFormatError is
// caught, so another exception type fails the calling test.
std::string ReadError(const std::string& bytes) {
    std::istringstream in(bytes);
    try {
        MlpModelFile::Read(in);
    } catch (const ModelFormatError& error) {
        return error.what();
    }
    return "accepted";
}

// Overwrites four existing bytes, lowest first: 0x7FC00000 becomes 00 00 C0 7F. The string must
// reach at least offset + 4.
void PutU32(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

TEST(MlpPolicyTest, EvaluatesLayersWithTheirActivations) {
    MlpPolicy policy(TinyModel());
    const std::vector<float> input = {1.0F, 2.0F, 4.0F};
    std::vector<float> logits(2);
    policy.Evaluate(input, logits);
    // hidden = relu([1 - 2 + 2, -2 + 2 + 0 + 1]) = [1, 1]
    EXPECT_FLOAT_EQ(logits[0], 3.25F);
    // The output layer receives [1, 1], giving 1 + 2 + 0.25 = 3.25 for the first logit and -1 +
    // 0.5 + 0 = -0.5 for this one.
    EXPECT_FLOAT_EQ(logits[1], -0.5F);
    EXPECT_EQ(policy.InputSize(), 3);
    EXPECT_EQ(policy.OutputSize(), 2);
}

TEST(MlpPolicyTest, TanhLayersSquashTheirOutputs) {
    MlpLayer layer;
    // Identity weights and zero biases pass the input through, leaving tanh as the only effect.
    layer.Weights = Eigen::MatrixXf::Identity(2, 2);
    layer.Biases = Eigen::VectorXf::Zero(2);
    layer.activation = Activation::Tanh;
    MlpPolicy policy({layer});
    const std::vector<float> input = {0.5F, -20.0F};
    std::vector<float> logits(2);
    policy.Evaluate(input, logits);
    EXPECT_FLOAT_EQ(logits[0], std::tanh(0.5F));
    // tanh(-20) differs from -1 by far less than a float can resolve.
    EXPECT_FLOAT_EQ(logits[1], -1.0F);
}

TEST(MlpPolicyTest, RejectsLayersThatDoNotChainAndWrongSizedBuffers) {
    auto layers = TinyModel();
    // Three inputs no longer fit the two outputs before them. The resized weights hold no
    // meaningful values, but the constructor throws before using them.
    layers[1].Weights.resize(2, 3);
    EXPECT_THROW(MlpPolicy{layers}, ModelFormatError);
    EXPECT_THROW(MlpPolicy{std::vector<MlpLayer>{}}, ModelFormatError);
    MlpPolicy policy(TinyModel());
    std::vector<float> logits(2);
    const std::vector<float> shortInput = {1.0F};
    EXPECT_THROW(policy.Evaluate(shortInput, logits), Zelbar::Common::InvalidOperationError);
}

TEST(MlpModelFileTest, RoundTripsThroughAFile) {
    // The shapes chain 6 -> 4 -> 3 -> 2, and the three layers cover the three activations.
    const std::vector<MlpLayer> layers = {Layer(4, 6, Activation::Relu, 0.1F),
                                          Layer(3, 4, Activation::Tanh, -0.3F),
                                          Layer(2, 3, Activation::Identity, 1.5F)};
    const auto path = std::filesystem::temp_directory_path() / "zelbar_mlp_roundtrip.bin";
    MlpModelFile::WriteFile(path.string(), layers);
    const auto read = MlpModelFile::ReadFile(path.string());
    // Removed before the assertions, so a failing one leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(read.size(), layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Compared exactly: storing a float must not round it.
        EXPECT_EQ(read[i].Weights, layers[i].Weights);
        EXPECT_EQ(read[i].Biases, layers[i].Biases);
        EXPECT_EQ(read[i].activation, layers[i].activation);
    }
    // 8 magic + 3 header words + per layer 3 words, weights and biases.
    EXPECT_EQ(Bytes(layers).size(), 8U + 12U + 3U * 12U + 4U * (24 + 4 + 12 + 3 + 6 + 2));
}

TEST(MlpModelFileTest, WritesLittleEndianWithTheDocumentedLayout) {
    const std::string bytes = Bytes(TinyModel());
    EXPECT_EQ(bytes.substr(0, 8), "ZLBRMLP1");
    // The explicit length is needed because the zero bytes would otherwise end the string early.
    // The words are version 1, 3 inputs and 2 layers.
    const std::string header("\x01\0\0\0\x03\0\0\0\x02\0\0\0", 12);
    EXPECT_EQ(bytes.substr(8, 12), header);
    // Layer 0 starts at byte 20, after the magic and header: 2 rows, 3 columns, activation 1
    // (ReLU), then the first weight.
    const std::string firstLayer("\x02\0\0\0\x03\0\0\0\x01\0\0\0\0\0\x80\x3f", 16);  // ... 1.0f
    EXPECT_EQ(bytes.substr(20, 16), firstLayer);
}

TEST(MlpModelFileTest, RejectsDamagedFiles) {
    const std::string good = Bytes(TinyModel());
    // Shows that the undamaged bytes are readable, so each refusal below comes from its own
    // change.
    ASSERT_EQ(ReadError(good), "accepted");
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    auto with = [&](std::size_t offset, std::uint32_t value) {
        std::string bytes = good;
        PutU32(bytes, offset, value);
        return bytes;
    };
    std::string badMagic = good;
    badMagic[3] = 'X';
    std::string nan = good;
    // Byte 32 is layer 0's first weight, after its three shape and activation words; the pattern
    // is a NaN.
    PutU32(nan, 32, 0x7FC00000U);
    // In the chain case, layer 0 holds 8 floats, so layer 1 starts at 20 + 12 + 32 = 64 and its
    // column count is at 68. Raising that to 3 requires two more weights; the 8 appended bytes
    // supply the missing floats, so the file is complete and only the chain is wrong. The huge row
    // count would need 12 GiB of weights and must still be reported as truncation.
    const Case cases[] = {
        {"magic", badMagic, "Not a model file: the magic \"ZLBRMLP1\" is missing"},
        {"empty", "", "The model file is truncated in the header"},
        {"version", with(8, 2), "Unsupported model file version 2"},
        {"input size", with(12, 4), "The model file declares 4 inputs but layer 0 takes 3"},
        {"no layers", with(16, 0), "The model file gives a layer count of 0"},
        {"truncated", good.substr(0, good.size() - 1), "The model file is truncated in layer 1"},
        {"trailing", good + "x", "The model file has 1 bytes after its last layer"},
        {"huge rows", with(20, 0x40000000U), "The model file is truncated in layer 0"},
        {"activation", with(28, 7), "The model file gives layer 0 the unknown activation 7"},
        {"not a number", nan, "The model file holds a non-finite number in layer 0"},
        {"chain", with(20 + 12 + 4 * 8 + 4, 3) + std::string(8, '\0'),
         "Layer 1 takes 3 inputs but the layer before gives 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadError(c.bytes), c.expected) << c.name;
    }
    EXPECT_THROW(MlpModelFile::ReadFile("/nonexistent/zelbar.bin"), ModelFormatError);
}

TEST(MlpModelFileTest, TheGamePolicyMustMapTheObservationToEveryAction) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto good = dir / "zelbar_mlp_game.bin";
    const auto wrong = dir / "zelbar_mlp_wrong.bin";
    MlpModelFile::WriteFile(good.string(), {Layer(16, 990, Activation::Relu, 0.0F),
                                            Layer(188, 16, Activation::Identity, 0.0F)});
    // One output short of the 188 actions, with the right input size.
    MlpModelFile::WriteFile(wrong.string(), {Layer(187, 990, Activation::Identity, 0.0F)});
    const MlpPolicy policy = MlpModelFile::LoadGamePolicy(good.string());
    EXPECT_EQ(policy.InputSize(), 990);
    EXPECT_EQ(policy.OutputSize(), 188);
    EXPECT_THROW(MlpModelFile::LoadGamePolicy(wrong.string()), ModelFormatError);
    // TinyModel chains correctly, so only the game's shape check can refuse it.
    EXPECT_THROW(MlpPolicy::ForGame(TinyModel()), ModelFormatError);
    std::filesystem::remove(good);
    std::filesystem::remove(wrong);
}

}  // namespace
}  // namespace Zelbar::Learning

namespace Zelbar::Learning {
namespace {

TEST(MlpPolicyTest, OneHotGroupsEvaluateAsTheirDenseVector) {
    MlpPolicy sparse({Layer(8, 12, Activation::Relu, 0.1F), Layer(3, 8, Activation::Tanh, -0.2F)});
    // The copy has its own scratch buffers, so the two evaluations share no state.
    MlpPolicy dense = sparse;
    const std::vector<std::vector<std::uint8_t>> cases = {{0, 0, 0, 0}, {2, 1, 0, 2}, {1, 2, 2, 1}};
    for (const auto& groups : cases) {
        std::vector<float> input(12, 0.0F);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            // Builds the dense equivalent: four groups of three make 12 inputs, and {2, 1, 0, 2}
            // sets inputs 2, 4, 6 and 11.
            input[g * 3 + groups[g]] = 1.0F;
        }
        std::vector<float> expected(3);
        std::vector<float> actual(3);
        dense.Evaluate(input, expected);
        sparse.EvaluateOneHot(groups, 3, actual);
        for (std::size_t i = 0; i < 3; ++i) {
            // A tolerance is used because the two paths may add the same terms in a different
            // order and round differently.
            EXPECT_NEAR(actual[i], expected[i], 1e-5F) << "output " << i;
        }
    }
    std::vector<float> out(3);
    // The group count is right, so only the range check can refuse this: 3 lies outside 0 .. 2.
    const std::vector<std::uint8_t> outOfRange = {0, 3, 0, 0};
    EXPECT_THROW(sparse.EvaluateOneHot(outOfRange, 3, out), Common::InvalidOperationError);
    // Three groups of three give 9 inputs instead of 12, though the values are in range.
    const std::vector<std::uint8_t> tooFew = {0, 1, 2};
    EXPECT_THROW(sparse.EvaluateOneHot(tooFew, 3, out), Common::InvalidOperationError);
}

TEST(MlpModelFileTest, AValueNetworkFileThatIsDamagedOrOfAnotherShapeIsRefusedByName) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto good = (dir / "zelbar_value_good.bin").string();
    MlpModelFile::WriteFile(
        good, {Layer(16, 990, Activation::Relu, 0.0F), Layer(3, 16, Activation::Identity, 0.0F)});
    EXPECT_EQ(MlpModelFile::LoadValueNetwork(good).OutputSize(), 3);
    std::ifstream in(good, std::ios::binary);
    // Stream buffer iterators copy the raw bytes, without skipping those that look like
    // whitespace.
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const auto write = [&](const std::string& name, const std::string& content) {
        auto path = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the path is used.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    };
    const auto policyShaped = (dir / "zelbar_value_policy.bin").string();
    MlpModelFile::WriteFile(policyShaped, {Layer(188, 990, Activation::Identity, 0.0F)});
    struct Case {
        std::string path;
        std::string cause;
    };
    // The files are written while this list is built, before the first load. Half the bytes end
    // within layer 0's weights, and the second case changes only the last character of the magic.
    const std::vector<Case> cases = {
        {write("zelbar_value_cut.bin", bytes.substr(0, bytes.size() / 2)), "truncated"},
        {write("zelbar_value_magic.bin", "ZLBRMLP2" + bytes.substr(8)), "magic"},
        {policyShaped, "maps 990 inputs to 3 outputs; this one maps 990 to 188"},
        {(dir / "zelbar_value_missing.bin").string(), "cannot be opened"},
    };
    for (const Case& c : cases) {
        try {
            MlpModelFile::LoadValueNetwork(c.path);
            ADD_FAILURE() << c.path << " was accepted";
        } catch (const ModelFormatError& error) {
            const std::string message = error.what();
            // The message must name the refused file as well as the cause checked below.
            EXPECT_NE(message.find("The value network " + c.path + " is refused"),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find(c.cause), std::string::npos) << message;
        }
        // For the missing file this merely returns false; removing an absent path is not an error.
        std::filesystem::remove(c.path);
    }
    std::filesystem::remove(good);
}

}  // namespace
}  // namespace Zelbar::Learning
