#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "Learning/MlpPolicy.h"
#include "Learning/ModelFormatError.h"

namespace Zelbar::Learning {

// The binary model file (docs/model-format.md): header, then per layer its shape, activation,
// row-major weights and biases, all little-endian.
class MlpModelFile {
public:
    static constexpr std::array<char, 8> Magic = {'Z', 'L', 'B', 'R', 'M', 'L', 'P', '1'};
    static constexpr std::uint32_t Version = 1;
    static constexpr std::uint32_t MaxLayers = 64;

    // Throws ModelFormatError for a bad file (and when it cannot be opened).
    static std::vector<MlpLayer> Read(std::istream& in);
    static std::vector<MlpLayer> ReadFile(const std::string& path);
    // The game policy: also rejects any input size but 990 and output size but 188.
    static MlpPolicy LoadGamePolicy(const std::string& path);
    // The value network of the Hard opponent: 990 inputs as the policy's, 3 outputs (win,
    // draw and loss logits for the side to move); any other shape is refused.
    static MlpPolicy LoadValueNetwork(const std::string& path);
    // The same from a stream; name is the file's, for the message of a refusal.
    static MlpPolicy ReadValueNetwork(std::istream& in, const std::string& name);
    static constexpr int ValueOutputs = 3;

    // Throws ModelFormatError when the layers do not chain or the stream fails.
    static void Write(std::ostream& out, const std::vector<MlpLayer>& layers);
    static void WriteFile(const std::string& path, const std::vector<MlpLayer>& layers);
};

}  // namespace Zelbar::Learning
