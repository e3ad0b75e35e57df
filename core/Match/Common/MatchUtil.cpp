#include "Match/Common/MatchUtil.h"

#include <charconv>
#include <string>

#include "Common/Errors.h"

namespace Zelbar::Match::Common {

namespace {

[[noreturn]] void Fail(std::string_view boardType) {
    throw Zelbar::Common::FormatError("Invalid board type: \"" + std::string(boardType) +
                                      "\" (expected columns x rows, e.g. \"5x6\")");
}

int ParseNumber(std::string_view boardType, std::string_view part) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || value <= 0 ||
        value > 64) {
        Fail(boardType);
    }
    return value;
}

// Board types come from outside (documents, the command line): the whole text must be
// "<columns>x<rows>" with both numbers positive, whichever part is asked for.
std::pair<int, int> Parse(std::string_view boardType) {
    const auto separator = boardType.find('x');
    if (separator == std::string_view::npos) {
        Fail(boardType);
    }
    return {ParseNumber(boardType, boardType.substr(0, separator)),
            ParseNumber(boardType, boardType.substr(separator + 1))};
}

}  // namespace

int MatchUtil::GetNumberOfWidth(std::string_view boardType) {
    return Parse(boardType).first;
}

int MatchUtil::GetNumberOfDepth(std::string_view boardType) {
    return Parse(boardType).second;
}

}  // namespace Zelbar::Match::Common
