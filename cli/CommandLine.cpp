/*
 * Splits a command's words into options with values and bare flags, then answers typed queries
 * about them. The constructor rejects words the command did not declare; whether a value is a
 * valid number is checked only when IntOption or FloatOption asks for it.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>

namespace Zelbar::Cli {

CommandLine::CommandLine(std::vector<std::string> arguments,
                         const std::set<std::string>& valueOptions,
                         const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (flags.contains(word)) {
            flagsSet_.insert(word);
        } else if (valueOptions.contains(word)) {
            // The next word is taken as the value whatever it looks like: "--first --pretty" sets
            // --first to "--pretty" and leaves the flag unset.
            if (i + 1 >= arguments.size()) {
                throw UsageError("option " + word + " needs a value");
            }
            values_.emplace_back(word, arguments[++i]);
        } else {
            throw UsageError("unknown argument \"" + word + "\"");
        }
    }
}

// Scans to the end so that the last of several repeated options wins.
std::optional<std::string> CommandLine::Option(const std::string& name) const {
    std::optional<std::string> last;
    for (const auto& [key, value] : values_) {
        if (key == name) {
            last = value;
        }
    }
    return last;
}

std::string CommandLine::Option(const std::string& name, const std::string& fallback) const {
    // The fallback covers only an absent option; an empty value that was given is returned as it
    // is.
    return Option(name).value_or(fallback);
}

int CommandLine::IntOption(const std::string& name, int fallback) const {
    const auto text = Option(name);
    if (!text) {
        return fallback;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Requires the whole text to be consumed, so "12x" is refused, as is a number too large for
    // int.
    if (text->empty() || error != std::errc() || end != text->data() + text->size()) {
        throw UsageError("option " + name + " needs an integer, got \"" + *text + "\"");
    }
    return value;
}

std::optional<float> CommandLine::FloatOption(const std::string& name) const {
    const auto text = Option(name);
    if (!text) {
        return std::nullopt;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars also accepts "inf" and "nan", hence the extra finiteness test.
    if (text->empty() || error != std::errc() || end != text->data() + text->size() ||
        !std::isfinite(value)) {
        throw UsageError("option " + name + " needs a number, got \"" + *text + "\"");
    }
    return value;
}

bool CommandLine::Flag(const std::string& name) const {
    return flagsSet_.contains(name);
}

}  // namespace Zelbar::Cli
