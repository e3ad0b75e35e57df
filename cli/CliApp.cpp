/*
 * Turns a command line into one call and an exit status. Run handles help and missing or unknown
 * commands itself, then looks the first word up in the map built by Commands and hands the
 * remaining words and the three streams to the entry it finds. A status returned by a command
 * passes through unchanged, while a UsageError or ZelbarError thrown by it becomes a message on
 * err and status 2. HelpText is fixed text, so a new command has to be added both there and to the
 * map.
 */
#include "CliApp.h"

#include <functional>
#include <iostream>
#include <map>

#include "CommandLine.h"
#include "Common/Errors.h"
#include "MatchCommands.h"
#include "PlayCommands.h"

namespace Zelbar::Cli {

namespace {

using Arguments = std::vector<std::string>;
using Command = std::function<int(const Arguments&, std::istream&, std::ostream&, std::ostream&)>;

// The command functions take different subsets of the streams, so the lambdas fit them to one
// signature by dropping what a command does not use; Apply already has that signature.
std::map<std::string, Command> Commands() {
    std::map<std::string, Command> commands = {
        {"new-match", [](const Arguments& a, std::istream&, std::ostream& out,
                         std::ostream&) { return MatchCommands::NewMatch(a, out); }},
        {"legal-moves", [](const Arguments& a, std::istream& in, std::ostream& out,
                           std::ostream&) { return MatchCommands::LegalMoves(a, in, out); }},
        {"apply", &MatchCommands::Apply},
        {"hash", [](const Arguments& a, std::istream& in, std::ostream& out,
                    std::ostream&) { return MatchCommands::Hash(a, in, out); }},
        {"tokens-map", [](const Arguments& a, std::istream& in, std::ostream& out,
                          std::ostream&) { return MatchCommands::TokensMap(a, in, out); }},
        {"show", [](const Arguments& a, std::istream& in, std::ostream& out,
                    std::ostream&) { return MatchCommands::Show(a, in, out); }},
    };
    // Adds play and ai. Command here and PlayCommands::Command must remain the same std::function
    // type, or the map no longer fits the parameter.
    PlayCommands::Register(commands);
    return commands;
}

}  // namespace

const char* CliApp::HelpText() {
    return R"(usage: zelbar-cli COMMAND [OPTIONS]

Commands that read a match document (JSON) on standard input:
  legal-moves [--pretty]        the moves of the player to move, as a JSON array
  apply --token ID (--to X,Z | --goal) [--time-left SECONDS] [--pretty]
                                the match after the move (exit 1 if the rules refuse it)
  hash                          the positions hash of the match
  tokens-map [--pretty]         the stacks of every square, [column][row][bottom first]
  show                          the board as text
  ai --difficulty Easy|Normal|MonteCarlo|Hard [--seed N] [--model FILE] [--value FILE]
     [--iterations N]
                                the move the opponent would make for the player to move

Commands that make matches:
  new-match [--board 5x6|6x7] [--first ID] [--second ID] [--time-limit S] [--type TYPE]
            [--pretty]          a fresh match in the standard layout
  play --white NAME --black NAME [--games N] [--seed N] [--board 5x6] [--model FILE]
       [--value FILE] [--max-moves N] [--show] [--json] [--iterations N]
                                bot-vs-bot matches; NAME is Easy, Normal, MonteCarlo, Hard
                                or Random

  help, --help                  this text

Exit status: 0 done, 1 the rules refused the move, 2 bad usage or bad input.
)";
}

int CliApp::Run(const Arguments& arguments, std::istream& in, std::ostream& out,
                std::ostream& err) {
    if (arguments.empty()) {
        err << "zelbar-cli: no command given (try zelbar-cli --help)\n";
        return 2;
    }
    const std::string& name = arguments[0];
    if (name == "help" || name == "--help" || name == "-h") {
        out << HelpText();
        return 0;
    }
    // Kept in a local because command is an iterator into it; searching the returned temporary
    // directly would leave that iterator dangling.
    const auto commands = Commands();
    const auto command = commands.find(name);
    if (command == commands.end()) {
        err << "zelbar-cli: unknown command \"" << name << "\" (try zelbar-cli --help)\n";
        return 2;
    }
    try {
        // The command word is cut off first: "apply --token a" reaches Apply as "--token a".
        return command->second(Arguments(arguments.begin() + 1, arguments.end()), in, out, err);
    } catch (const UsageError& error) {
        err << "zelbar-cli " << name << ": " << error.what() << "\n";
    } catch (const Common::ZelbarError& error) {
        err << "zelbar-cli " << name << ": " << error.what() << "\n";
    }
    // Both handlers end here, so status 1 can come only from a command's own return value.
    return 2;
}

}  // namespace Zelbar::Cli
