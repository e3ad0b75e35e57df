#pragma once

#include <string>

namespace Zelbar::Backend::Game::Players {

// What a display name may be: trimmed of white space at both ends, 1 to MaxLength characters
// (Unicode code points), without control characters, line breaks or invisible formatting
// characters. A zero-width joiner is kept between two visible characters, as emoji sequences
// need it.
class PlayerNameRule {
public:
    static constexpr int MaxLength = 16;

    // The trimmed name; throws FunctionFailure "invalid-argument" saying what is wrong.
    static std::string Checked(const std::string& name);
};

}  // namespace Zelbar::Backend::Game::Players
