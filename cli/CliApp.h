#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Zelbar::Cli {

// zelbar-cli: picks the command, runs it and turns failures into one-line errors.
// Exit status: 0 done, 1 the rules refused the move, 2 bad usage or bad input.
class CliApp {
public:
    static int Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                   std::ostream& err);
    static const char* HelpText();
};

}  // namespace Zelbar::Cli
