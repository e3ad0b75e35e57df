/*
 * Converts training settings between JSON text and a checked TrainerConfig. Load reads a file
 * whole and passes its text to FromJson, which starts from the struct's defaults, overwrites the
 * members the JSON names and then checks the merged result. Malformed JSON, a wrong type and a
 * failed check all reach the caller as std::runtime_error. ToJson writes the same keys that
 * FromJson reads, so a new member has to be added to both lists to survive a round trip.
 */
#include "TrainerConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace Zelbar::Trainer {

namespace {

// A missing key leaves value untouched, which is how the defaults survive. A present key of the
// wrong type makes get throw, while a fraction read into an int is cut off: 0.9 for epochs becomes
// 0 and then fails its check.
template <typename T>
void Read(const nlohmann::json& json, const char* key, T& value) {
    if (json.contains(key)) {
        value = json.at(key).get<T>();
    }
}

void Check(bool condition, const std::string& what) {
    if (!condition) {
        throw std::runtime_error("Bad training configuration: " + what);
    }
}

}  // namespace

TrainerConfig TrainerConfig::FromJson(const std::string& text) {
    TrainerConfig config;
    // The JSON library's exceptions do not derive from std::runtime_error, so they are translated
    // here to keep the type that the header promises.
    try {
        const auto json = nlohmann::json::parse(text);
        Read(json, "hiddenSizes", config.hiddenSizes);
        Read(json, "learningRate", config.learningRate);
        Read(json, "gamma", config.gamma);
        Read(json, "gaeLambda", config.gaeLambda);
        Read(json, "clipRange", config.clipRange);
        Read(json, "valueCoefficient", config.valueCoefficient);
        Read(json, "entropyCoefficient", config.entropyCoefficient);
        Read(json, "maxGradNorm", config.maxGradNorm);
        Read(json, "epochs", config.epochs);
        Read(json, "minibatchSize", config.minibatchSize);
        Read(json, "numEnvironments", config.numEnvironments);
        Read(json, "samplesPerIteration", config.samplesPerIteration);
        Read(json, "totalSteps", config.totalSteps);
        Read(json, "latestOpponentRatio", config.latestOpponentRatio);
        Read(json, "easyOpponentRatio", config.easyOpponentRatio);
        Read(json, "snapshotWindow", config.snapshotWindow);
        Read(json, "snapshotInterval", config.snapshotInterval);
        Read(json, "checkpointInterval", config.checkpointInterval);
        Read(json, "evaluationInterval", config.evaluationInterval);
        Read(json, "evaluationGames", config.evaluationGames);
        Read(json, "threads", config.threads);
        Read(json, "seed", config.seed);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("Bad training configuration: ") + error.what());
    }
    // An empty list in the JSON replaces the default sizes rather than keeping them, so it has to
    // be caught here.
    Check(!config.hiddenSizes.empty(), "hiddenSizes is empty");
    for (const int size : config.hiddenSizes) {
        Check(size > 0, "a hidden size is not positive");
    }
    Check(config.learningRate > 0, "learningRate must be positive");
    Check(config.epochs > 0 && config.minibatchSize > 0, "epochs and minibatchSize must be > 0");
    Check(config.numEnvironments > 0 && config.samplesPerIteration > 0,
          "numEnvironments and samplesPerIteration must be > 0");
    Check(config.snapshotWindow > 0 && config.snapshotInterval > 0,
          "snapshotWindow and snapshotInterval must be > 0");
    Check(config.checkpointInterval > 0, "checkpointInterval must be > 0");
    // Both ends are allowed: 0 and 1 pass, 2 throws.
    Check(config.latestOpponentRatio >= 0 && config.latestOpponentRatio <= 1,
          "latestOpponentRatio must lie in 0 .. 1");
    Check(config.easyOpponentRatio >= 0 && config.easyOpponentRatio <= 1,
          "easyOpponentRatio must lie in 0 .. 1");
    Check(config.threads > 0, "threads must be > 0");
    return config;
}

TrainerConfig TrainerConfig::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("Cannot open the training configuration " + path);
    }
    // An empty file yields an empty string, which the parser rejects like other malformed text.
    std::stringstream text;
    text << in.rdbuf();
    return FromJson(text.str());
}

// Each inner pair starts with a string, so the library builds an object from the list; one entry
// of another shape would turn the whole into an array.
std::string TrainerConfig::ToJson() const {
    const nlohmann::json json = {
        {"hiddenSizes", hiddenSizes},
        {"learningRate", learningRate},
        {"gamma", gamma},
        {"gaeLambda", gaeLambda},
        {"clipRange", clipRange},
        {"valueCoefficient", valueCoefficient},
        {"entropyCoefficient", entropyCoefficient},
        {"maxGradNorm", maxGradNorm},
        {"epochs", epochs},
        {"minibatchSize", minibatchSize},
        {"numEnvironments", numEnvironments},
        {"samplesPerIteration", samplesPerIteration},
        {"totalSteps", totalSteps},
        {"latestOpponentRatio", latestOpponentRatio},
        {"easyOpponentRatio", easyOpponentRatio},
        {"snapshotWindow", snapshotWindow},
        {"snapshotInterval", snapshotInterval},
        {"checkpointInterval", checkpointInterval},
        {"evaluationInterval", evaluationInterval},
        {"evaluationGames", evaluationGames},
        {"threads", threads},
        {"seed", seed},
    };
    return json.dump(2);
}

}  // namespace Zelbar::Trainer
