/*
 * Reads and writes layered networks in a small binary format: magic, version, input size and layer
 * count, then for each layer its rows, columns, activation, weights row by row and biases. Numbers
 * are 32 bits wide with the lowest byte first, and Read and Write must keep the same order. Read
 * parses through ByteReader and ReadLayer, and the file and policy loaders build on it. A file
 * that breaks the format is refused with ModelFormatError.
 */
#include "Learning/MlpModelFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>

#include "Learning/ZelbarAgent.h"

namespace Zelbar::Learning {

namespace {

// Parses the bytes of a whole file, so that a size read from a damaged header is checked
// against what is really there before anything is allocated.
class ByteReader {
public:
    explicit ByteReader(std::vector<unsigned char> bytes) : _bytes(std::move(bytes)) {}

    // The offset never passes the end, because each read calls Require first; otherwise this
    // unsigned difference would wrap to a huge number.
    std::size_t Remaining() const { return _bytes.size() - _offset; }

    // Compares the count with what is left instead of adding it to the offset, so a large count
    // cannot overflow the sum.
    void Require(std::uint64_t count, std::string_view what) const {
        if (count > Remaining()) {
            throw ModelFormatError("The model file is truncated in " + std::string(what));
        }
    }

    std::uint32_t U32(std::string_view what) {
        Require(4, what);
        std::uint32_t value = 0;
        // Assembles the value from the lowest byte up, whatever the byte order of the machine: the
        // bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
        for (int i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(_bytes[_offset++]) << (8 * i);
        }
        return value;
    }

    float F32(std::string_view what) {
        const float value = std::bit_cast<float>(U32(what));
        // A single NaN or infinity in the weights would spread through the network's outputs, so
        // it is refused here.
        if (!std::isfinite(value)) {
            throw ModelFormatError("The model file holds a non-finite number in " +
                                   std::string(what));
        }
        return value;
    }

    // Moves past the text whether or not it matches. A file shorter than the magic is reported as
    // truncated, not as having the wrong magic.
    bool Matches(std::span<const char> text) {
        Require(text.size(), "the header");
        const bool same = std::equal(
            text.begin(), text.end(), _bytes.begin() + static_cast<std::ptrdiff_t>(_offset),
            [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
        _offset += text.size();
        return same;
    }

private:
    std::vector<unsigned char> _bytes;
    std::size_t _offset = 0;
};

MlpLayer ReadLayer(ByteReader& reader, std::size_t index) {
    const std::string name = "layer " + std::to_string(index);
    const std::uint32_t rows = reader.U32(name);
    const std::uint32_t cols = reader.U32(name);
    const std::uint32_t activation = reader.U32(name);
    if (rows == 0 || cols == 0) {
        throw ModelFormatError("The model file gives " + name + " an empty shape");
    }
    // Tanh has to stay the highest value of the enum: an activation added after it would be
    // refused until this bound moves, and the cast below relies on the check.
    if (activation > static_cast<std::uint32_t>(Activation::Tanh)) {
        throw ModelFormatError("The model file gives " + name + " the unknown activation " +
                               std::to_string(activation));
    }
    reader.Require((static_cast<std::uint64_t>(rows) * cols + rows) * 4, name);
    MlpLayer layer;
    layer.Weights.resize(rows, cols);
    layer.Biases.resize(rows);
    layer.activation = static_cast<Activation>(activation);
    // The element order is spelled out instead of copying the matrix memory, so the file does not
    // depend on how Eigen stores it.
    for (Eigen::Index r = 0; r < layer.Weights.rows(); ++r) {
        for (Eigen::Index c = 0; c < layer.Weights.cols(); ++c) {
            layer.Weights(r, c) = reader.F32(name);
        }
    }
    for (Eigen::Index r = 0; r < layer.Biases.size(); ++r) {
        layer.Biases(r) = reader.F32(name);
    }
    return layer;
}

void PutU32(std::ostream& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFU));
    }
}

void PutF32(std::ostream& out, float value) {
    PutU32(out, std::bit_cast<std::uint32_t>(value));
}

}  // namespace

std::vector<MlpLayer> MlpModelFile::Read(std::istream& in) {
    ByteReader reader(std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {}));
    if (!reader.Matches(Magic)) {
        throw ModelFormatError("Not a model file: the magic \"ZLBRMLP1\" is missing");
    }
    const std::uint32_t version = reader.U32("the header");
    if (version != Version) {
        throw ModelFormatError("Unsupported model file version " + std::to_string(version));
    }
    const std::uint32_t inputSize = reader.U32("the header");
    const std::uint32_t layerCount = reader.U32("the header");
    // Refusing zero layers is what makes the front() below valid.
    if (layerCount == 0 || layerCount > MaxLayers) {
        throw ModelFormatError("The model file gives a layer count of " +
                               std::to_string(layerCount));
    }
    std::vector<MlpLayer> layers;
    for (std::uint32_t i = 0; i < layerCount; ++i) {
        layers.push_back(ReadLayer(reader, i));
    }
    // The input size is stored twice, in the header and as the columns of layer 0, and the two
    // must agree.
    if (layers.front().Weights.cols() != static_cast<Eigen::Index>(inputSize)) {
        throw ModelFormatError("The model file declares " + std::to_string(inputSize) +
                               " inputs but layer 0 takes " +
                               std::to_string(layers.front().Weights.cols()));
    }
    // Left-over bytes mean that the header and the contents do not belong together, so the file is
    // not accepted in part.
    if (reader.Remaining() != 0) {
        throw ModelFormatError("The model file has " + std::to_string(reader.Remaining()) +
                               " bytes after its last layer");
    }
    MlpPolicy::CheckLayers(layers);
    return layers;
}

std::vector<MlpLayer> MlpModelFile::ReadFile(const std::string& path) {
    // Binary mode keeps Windows from translating line-end bytes inside the numbers.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ModelFormatError("Cannot open the model file " + path);
    }
    return Read(in);
}

MlpPolicy MlpModelFile::LoadGamePolicy(const std::string& path) {
    return MlpPolicy::ForGame(ReadFile(path));
}

MlpPolicy MlpModelFile::LoadValueNetwork(const std::string& path) {
    // Opened here and not through ReadFile, so that the message for a missing file names the value
    // network too.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ModelFormatError("The value network " + path + " is refused: it cannot be opened");
    }
    return ReadValueNetwork(in, path);
}

// The size error thrown inside the try is caught by the handler below like any error from Read, so
// both get the same prefix with the name.
MlpPolicy MlpModelFile::ReadValueNetwork(std::istream& in, const std::string& name) {
    try {
        MlpPolicy network(Read(in));
        if (network.InputSize() != ZelbarAgent::ObservationSize ||
            network.OutputSize() != ValueOutputs) {
            throw ModelFormatError("a value network maps " +
                                   std::to_string(ZelbarAgent::ObservationSize) + " inputs to " +
                                   std::to_string(ValueOutputs) + " outputs; this one maps " +
                                   std::to_string(network.InputSize()) + " to " +
                                   std::to_string(network.OutputSize()));
        }
        return network;
    } catch (const ModelFormatError& error) {
        throw ModelFormatError("The value network " + name + " is refused: " + error.what());
    }
}

void MlpModelFile::Write(std::ostream& out, const std::vector<MlpLayer>& layers) {
    // Checked before the first byte goes out; layers.front() below also needs a layer to exist.
    MlpPolicy::CheckLayers(layers);
    out.write(Magic.data(), static_cast<std::streamsize>(Magic.size()));
    PutU32(out, Version);
    PutU32(out, static_cast<std::uint32_t>(layers.front().Weights.cols()));
    PutU32(out, static_cast<std::uint32_t>(layers.size()));
    for (const MlpLayer& layer : layers) {
        PutU32(out, static_cast<std::uint32_t>(layer.Weights.rows()));
        PutU32(out, static_cast<std::uint32_t>(layer.Weights.cols()));
        PutU32(out, static_cast<std::uint32_t>(layer.activation));
        for (Eigen::Index r = 0; r < layer.Weights.rows(); ++r) {
            for (Eigen::Index c = 0; c < layer.Weights.cols(); ++c) {
                PutF32(out, layer.Weights(r, c));
            }
        }
        for (Eigen::Index r = 0; r < layer.Biases.size(); ++r) {
            PutF32(out, layer.Biases(r));
        }
    }
    // A failed stream stays failed, so one check at the end covers every put above.
    if (!out) {
        throw ModelFormatError("Writing the model failed");
    }
}

void MlpModelFile::WriteFile(const std::string& path, const std::vector<MlpLayer>& layers) {
    // Written beside the target and renamed over it, so a reader (the training screen follows
    // a run's export) never sees half a file.
    const std::string partial = path + ".partial";
    // Truncating discards whatever an earlier, interrupted write left under this name.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw ModelFormatError("Cannot create the model file " + path);
    }
    Write(out, layers);
    // Closing flushes the last buffered bytes, and that can fail too, so the stream is tested only
    // afterwards. Windows also refuses to rename a file that is still open.
    out.close();
    std::error_code renamed;
    if (out) {
        // The error code overload reports a failed rename without throwing, so the partial file
        // can still be removed below.
        std::filesystem::rename(partial, path, renamed);
    }
    if (!out || renamed) {
        // The code is passed again only to keep remove from throwing; the error thrown next is the
        // one the caller should see.
        std::filesystem::remove(partial, renamed);
        throw ModelFormatError("Writing the model file " + path + " failed");
    }
}

}  // namespace Zelbar::Learning
