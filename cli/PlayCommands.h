#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace Zelbar::Cli {

// Commands that let the computer opponents play: one decision (ai) or whole matches (play).
class PlayCommands {
public:
    using Command = std::function<int(const std::vector<std::string>&, std::istream&, std::ostream&,
                                      std::ostream&)>;
    static void Register(std::map<std::string, Command>& commands);

    static int Play(const std::vector<std::string>& arguments, std::ostream& out);
    static int Ai(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out);
};

}  // namespace Zelbar::Cli
