#pragma once

#include <iosfwd>

#include "CommandLine.h"
#include "Match/MatchEntity.h"

namespace Zelbar::Cli {

// The commands that read or make one match record. Each returns the exit status.
class MatchCommands {
public:
    static int NewMatch(const std::vector<std::string>& arguments, std::ostream& out);
    static int LegalMoves(const std::vector<std::string>& arguments, std::istream& in,
                          std::ostream& out);
    static int Apply(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                     std::ostream& err);
    static int Hash(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out);
    static int TokensMap(const std::vector<std::string>& arguments, std::istream& in,
                         std::ostream& out);
    static int Show(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out);

    // The match document on standard input; UsageError or DecodeError when it is not one.
    static Match::MatchEntity ReadMatch(std::istream& in);
    static void WriteJson(std::ostream& out, const Common::Json& json, bool pretty);
};

}  // namespace Zelbar::Cli
