#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelbar::Cli {

// A usage mistake: reported on one line with exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "--name value" options and "--flag" switches after the command word.
class CommandLine {
public:
    CommandLine(std::vector<std::string> arguments, const std::set<std::string>& valueOptions,
                const std::set<std::string>& flags);

    std::optional<std::string> Option(const std::string& name) const;
    std::string Option(const std::string& name, const std::string& fallback) const;
    int IntOption(const std::string& name, int fallback) const;
    std::optional<float> FloatOption(const std::string& name) const;
    bool Flag(const std::string& name) const;

private:
    std::vector<std::pair<std::string, std::string>> values_;
    std::set<std::string> flagsSet_;
};

}  // namespace Zelbar::Cli
