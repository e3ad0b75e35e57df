#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zelbar::Match {

// The tag a touchable board object carries, so a touch can tell what it hit.
enum class MatchTag : std::int32_t { Goal = 0, Square = 1, Token = 2 };

constexpr std::string_view ToText(MatchTag tag) {
    switch (tag) {
        case MatchTag::Goal:
            return "Goal";
        case MatchTag::Square:
            return "Square";
        case MatchTag::Token:
            return "Token";
    }
    return {};
}

constexpr std::optional<MatchTag> MatchTagFromText(std::string_view text) {
    for (MatchTag tag : {MatchTag::Goal, MatchTag::Square, MatchTag::Token}) {
        if (ToText(tag) == text) {
            return tag;
        }
    }
    return std::nullopt;
}

}  // namespace Zelbar::Match
