/*
 * Turns a command line into one job and its exit status. main answers a request for help first,
 * then offers the raw arguments to the ladder command, and parses what is left into a command name
 * and a map of text options. The handlers below read that map and convert numbers as they need
 * them. A missing option, a malformed number or an unknown command is thrown as an exception,
 * which main turns into one message, the usage text and status 2.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "Evaluation.h"
#include "Ladder.h"
#include "PpoTrainer.h"
#include "TrainerConfig.h"
#include "ValueTraining.h"

namespace {

using Zelbar::Trainer::EvaluationOptions;
using Zelbar::Trainer::PpoTrainer;
using Zelbar::Trainer::TrainerConfig;

constexpr const char* Usage =
    "usage:\n"
    "  zelbar-trainer --help\n"
    "  zelbar-trainer train --config FILE --run DIR [--steps N] [--export FILE]\n"
    "      Trains (or resumes) the run in DIR: a progress bar, a summary line per\n"
    "      evaluation against Easy, DIR/log.csv (its columns: docs/training.md).\n"
    "  zelbar-trainer export --config FILE --run DIR --out FILE\n"
    "      Writes the run's current policy as a model file.\n"
    "  zelbar-trainer evaluate --model FILE [--games N] [--earlier FILE] [--opponents A,B]\n"
    "                          [--iterations N] [--threads N] [--seed N]\n"
    "      Plays the model as Normal against the opponents and prints the scores.\n"
    "  zelbar-trainer evaluate --ladder [--games N] [--players A,B,..] [--opening N]\n"
    "                          [--threads N] [--seed N] [--hard-iterations N] [--value FILE]\n"
    "      Plays the computer opponents round robin; prints their ladder and scores.\n"
    "  zelbar-trainer train-value --policy FILE --out FILE [--games N] [--epochs N]\n"
    "                             [--threads N] [--seed N]\n"
    "      Trains the Hard opponent's value network from self-play of the policy.\n";

struct Arguments {
    std::string command;
    std::map<std::string, std::string> options;

    // The fallback stands in for an absent key only. An option given with an empty value returns
    // that empty text, so an empty --games reaches std::stoi and throws.
    std::string Get(const std::string& key, const std::string& fallback = "") const {
        const auto it = options.find(key);
        return it == options.end() ? fallback : it->second;
    }
    std::string Require(const std::string& key) const {
        const auto it = options.find(key);
        if (it == options.end()) {
            throw std::runtime_error("missing --" + key);
        }
        return it->second;
    }
};

// Options come strictly in pairs, key then value, and the value is taken whatever it looks like:
// "--run --out x" stores "--out" under "run", then fails on "x". A repeated key keeps its last
// value.
Arguments Parse(int argc, char** argv) {
    if (argc < 2) {
        throw std::runtime_error("no command");
    }
    Arguments arguments{argv[1], {}};
    for (int i = 2; i < argc; i += 2) {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0 || i + 1 >= argc) {
            throw std::runtime_error("bad option " + key);
        }
        arguments.options[key.substr(2)] = argv[i + 1];
    }
    return arguments;
}

// Drops empty parts, so "A,,B," gives A and B, and empty text gives no parts. After the last part
// start becomes size + 1, which ends the loop.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start) {
            parts.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

// --steps replaces the file's total for this call; the file itself is not written here.
TrainerConfig ConfigOf(const Arguments& arguments) {
    TrainerConfig config = TrainerConfig::Load(arguments.Require("config"));
    if (const auto steps = arguments.Get("steps"); !steps.empty()) {
        config.totalSteps = std::stoll(steps);
    }
    return config;
}

int Train(const Arguments& arguments) {
    PpoTrainer trainer(ConfigOf(arguments), arguments.Require("run"));
    trainer.Run();
    if (const auto path = arguments.Get("export"); !path.empty()) {
        trainer.ExportModel(path);
        std::printf("exported %s\n", path.c_str());
    }
    return 0;
}

// Builds the trainer from the same config and run as Train but exports without calling Run, so no
// training happens here.
int Export(const Arguments& arguments) {
    const PpoTrainer trainer(ConfigOf(arguments), arguments.Require("run"));
    trainer.ExportModel(arguments.Require("out"));
    return 0;
}

int EvaluateModel(const Arguments& arguments) {
    EvaluationOptions options;
    options.modelPath = arguments.Require("model");
    // Defaults are given as text so that they pass through the same conversion as typed values.
    options.games = std::stoi(arguments.Get("games", "100"));
    options.earlierModelPath = arguments.Get("earlier");
    options.iterations = std::stoi(arguments.Get("iterations", "0"));
    options.threads = std::stoi(arguments.Get("threads", "8"));
    options.seed = std::stoull(arguments.Get("seed", "1"));
    // Without --opponents the list that EvaluationOptions starts with stays in force.
    if (const auto opponents = arguments.Get("opponents"); !opponents.empty()) {
        options.opponents = Split(opponents);
    }
    std::fputs(Zelbar::Trainer::FormatTable(Zelbar::Trainer::Evaluate(options)).c_str(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Looks at every argument before any parsing, so --help wins even after an incomplete command.
    // The bare word "help" counts in first place only, which leaves it usable as an option's
    // value.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0 ||
            (i == 1 && std::strcmp(argv[i], "help") == 0)) {
            std::fputs(Usage, stdout);
            return 0;
        }
    }
    try {
        // Has to come before Parse: --ladder takes no value, so Parse would pair it with the next
        // option's name and reject what follows.
        if (Zelbar::Trainer::IsLadderCommand(argc, argv)) {
            return Zelbar::Trainer::LadderCommand(argc, argv);
        }
        const Arguments arguments = Parse(argc, argv);
        if (arguments.command == "train") {
            return Train(arguments);
        }
        if (arguments.command == "export") {
            return Export(arguments);
        }
        if (arguments.command == "evaluate") {
            return EvaluateModel(arguments);
        }
        if (arguments.command == "train-value") {
            return Zelbar::Trainer::TrainValueCommand(arguments.options);
        }
        throw std::runtime_error("unknown command " + arguments.command);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zelbar-trainer: %s\n%s", error.what(), Usage);
        return 2;
    }
}
