/*
 * Implements the commands that create, inspect or change a single match, with JSON or plain text
 * as output. Those that work on an existing match parse their options, let ReadMatch check and
 * decode standard input, call the match code and print the result. Bad usage and unsuitable
 * documents leave as exceptions for CliApp::Run to report, while a refused move is caught in
 * Apply. No match is kept between calls.
 */
#include "MatchCommands.h"

#include <iostream>
#include <iterator>
#include <sstream>

#include "BoardText.h"
#include "Common/Errors.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "MoveJson.h"

namespace Zelbar::Cli {

using Match::Json::MatchJsonCodec;

namespace {

const std::set<std::string> kPretty = {"--pretty"};

// What every command that reads a match needs of it; the codec reads missing members as
// defaults, which would make an empty document look like an empty match.
constexpr const char* RequiredMembers[] = {"boardType", "players", "tokens", "turnPlayerId"};

// Splits at the first comma and requires each half to be a complete integer. "2,3" gives column 2
// and row 3; "1,2,3" fails because the second half, "2,3", is read only up to its comma. Board
// limits are not checked here, so "-1,2" passes on to the rules.
std::pair<int, int> ParseSquare(const std::string& text) {
    const auto comma = text.find(',');
    const auto number = [&](const std::string& part) {
        std::size_t used = 0;
        int value = 0;
        try {
            value = std::stoi(part, &used);
        } catch (const std::exception&) {
            // Makes the length test below fail, so text that is no number and numbers out of range
            // end in the same usage error.
            used = std::string::npos;
        }
        if (part.empty() || used != part.size()) {
            throw UsageError("--to needs X,Z (column,row), got \"" + text + "\"");
        }
        return value;
    };
    if (comma == std::string::npos) {
        throw UsageError("--to needs X,Z (column,row), got \"" + text + "\"");
    }
    return {number(text.substr(0, comma)), number(text.substr(comma + 1))};
}

}  // namespace

// Reads the stream to its end, so the input must hold one document and nothing after it is left
// for a later read.
Match::MatchEntity MatchCommands::ReadMatch(std::istream& in) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto document = MatchJsonCodec::Parse(text);
    if (!document.is_object()) {
        throw UsageError("the standard input must hold a match document (a JSON object)");
    }
    for (const char* member : RequiredMembers) {
        // A null member counts as missing. The contains test has to come first, because indexing a
        // const document cannot add an absent key.
        if (!document.contains(member) || document[member].is_null()) {
            throw UsageError(std::string("the match document lacks member \"") + member + "\"");
        }
    }
    return MatchJsonCodec::FromDocument(document);
}

void MatchCommands::WriteJson(std::ostream& out, const Common::Json& json, bool pretty) {
    // The pretty form indents by two, keeps non-ASCII characters unescaped and substitutes invalid
    // UTF-8 instead of throwing.
    out << (pretty ? json.dump(2, ' ', false, Common::Json::error_handler_t::replace)
                   : MatchJsonCodec::Dump(json))
        << "\n";
}

int MatchCommands::NewMatch(const std::vector<std::string>& arguments, std::ostream& out) {
    const CommandLine line(arguments, {"--board", "--first", "--second", "--time-limit", "--type"},
                           kPretty);
    // Starts from the default options and passes each default back as the fallback, so options
    // that are not given keep it.
    Match::NewMatchOptions options;
    options.boardType = line.Option("--board", options.boardType);
    options.firstPlayerId = line.Option("--first", options.firstPlayerId);
    options.secondPlayerId = line.Option("--second", options.secondPlayerId);
    options.timeLimit = line.IntOption("--time-limit", options.timeLimit);
    options.type = line.Option("--type", options.type);
    if (options.timeLimit <= 0) {
        throw UsageError("--time-limit must be a positive number of seconds");
    }
    try {
        WriteJson(out, MatchJsonCodec::ToDocument(Match::MatchFactory::NewMatch(options)),
                  line.Flag("--pretty"));
    } catch (const Common::ZelbarError& error) {
        // Rethrown as a usage error, since the values the factory refused came from the command
        // line.
        throw UsageError(error.what());
    }
    return 0;
}

int MatchCommands::LegalMoves(const std::vector<std::string>& arguments, std::istream& in,
                              std::ostream& out) {
    const CommandLine line(arguments, {}, kPretty);
    const auto match = ReadMatch(in);
    // Created as an array so that a position without moves prints [] and not null.
    Common::Json moves = Common::Json::array();
    for (const auto& move : Match::MatchRules::LegalMoves(match)) {
        moves.push_back(MoveToJson(move));
    }
    WriteJson(out, moves, line.Flag("--pretty"));
    return 0;
}

int MatchCommands::Apply(const std::vector<std::string>& arguments, std::istream& in,
                         std::ostream& out, std::ostream& err) {
    const CommandLine line(arguments, {"--token", "--to", "--time-left"}, {"--goal", "--pretty"});
    const auto tokenId = line.Option("--token");
    const auto to = line.Option("--to");
    // Comparing the two for equality refuses both cases at once: neither given (false == false)
    // and both given (true == true). Exactly one passes.
    if (!tokenId || (to.has_value() == line.Flag("--goal"))) {
        throw UsageError("apply needs --token ID and either --to X,Z or --goal");
    }
    auto match = ReadMatch(in);
    // With --goal the coordinates stay zero; with --to the square is filled in below.
    Match::MoveEntity move{*tokenId, line.Flag("--goal"), 0, 0, 0};
    if (to) {
        std::tie(move.positionX, move.positionZ) = ParseSquare(*to);
    }
    try {
        // The level follows from the square; take it from the matching legal move.
        move = Match::MatchRules::FindLegalMove(match, move.tokenId, move.isGoal, move.positionX,
                                                move.positionZ)
                   .value_or(move);
        Match::MatchRules::ApplyMove(match, move, line.FloatOption("--time-left"));
    } catch (const Common::IllegalMoveError& error) {
        err << "zelbar-cli: " << error.what() << "\n";
        // Returns before anything is written to the output, so a refused move yields only the
        // error line and status 1.
        return 1;
    }
    // ApplyMove changed the match in place, so this prints the position after the move.
    WriteJson(out, MatchJsonCodec::ToDocument(match), line.Flag("--pretty"));
    return 0;
}

int MatchCommands::Hash(const std::vector<std::string>& arguments, std::istream& in,
                        std::ostream& out) {
    // Both sets are empty, so any argument is a usage error, raised before the input is read.
    const CommandLine line(arguments, {}, {});
    out << ReadMatch(in).GetPositionsHash() << "\n";
    return 0;
}

int MatchCommands::TokensMap(const std::vector<std::string>& arguments, std::istream& in,
                             std::ostream& out) {
    const CommandLine line(arguments, {}, kPretty);
    // The result of ReadMatch is a temporary that lives until the statement ends, long enough for
    // the map to be built and written.
    WriteJson(out, MatchJsonCodec::TokensMapToJson(ReadMatch(in).TokensMap()),
              line.Flag("--pretty"));
    return 0;
}

int MatchCommands::Show(const std::vector<std::string>& arguments, std::istream& in,
                        std::ostream& out) {
    const CommandLine line(arguments, {}, {});
    out << BoardText::Render(ReadMatch(in));
    return 0;
}

}  // namespace Zelbar::Cli
