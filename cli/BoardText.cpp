/*
 * Draws a match as fixed-width text. Render walks the stacks from the highest row down, Cell joins
 * the dice of one square and Glyph encodes a single die from its owner and kind.
 */
#include "BoardText.h"

#include <sstream>

namespace Zelbar::Cli {

namespace {

std::string Glyph(const Match::MatchEntity& match, const Match::TokenEntity& element) {
    const auto* owner = match.players.Find(element.playerId);
    if (owner == nullptr) {
        return "#";
    }
    std::string glyph(1, owner->isFirst ? 'w' : 'b');
    switch (element.Kind()) {
        case Match::DiceKind::Tall:
            // Shifts the letter to its capital: 'w' (119) - 97 + 65 gives 'W' (87).
            glyph[0] = static_cast<char>(glyph[0] - 'a' + 'A');
            break;
        case Match::DiceKind::HighJump:
            glyph += '+';
            break;
        case Match::DiceKind::LowJump:
            glyph += '-';
            break;
        case Match::DiceKind::Ordinary:
            break;
    }
    return glyph;
}

std::string Cell(const Match::MatchEntity& match, const std::vector<Match::TokenPtr>& square) {
    std::string cell;
    for (const auto& element : square) {
        // A die on the goal is drawn as a star, which hides its owner and kind.
        cell += element->isOnGoal ? "*" : Glyph(match, *element);
    }
    return cell.empty() ? "." : cell;
}

}  // namespace

std::string BoardText::Render(const Match::MatchEntity& match) {
    const auto map = match.TokensMap();
    const int width = static_cast<int>(map.size());
    // The width test keeps map[0] from being read on an empty map; the first column's length
    // stands for all columns.
    const int depth = width == 0 ? 0 : static_cast<int>(map[0].size());
    std::ostringstream out;
    const auto goalLine = [&](const char* label) {
        out << "    " << std::string(static_cast<std::size_t>(width * 5), '=') << "  " << label
            << "\n";
    };
    goalLine("white goal");
    for (int z = depth - 1; z >= 0; --z) {
        out << (z < 10 ? " " : "") << z << "  ";
        for (int x = 0; x < width; ++x) {
            std::string cell = Cell(match, map[x][z]);
            // Pads to four characters but never cuts: "w+b-" fits, while a longer stack pushes the
            // rest of its row right.
            cell.resize(std::max<std::size_t>(cell.size(), 4), ' ');
            out << cell << ' ';
        }
        out << "\n";
    }
    goalLine("black goal");
    out << "    ";
    for (int x = 0; x < width; ++x) {
        out << x << "    ";
    }
    out << "\n";
    return out.str();
}

}  // namespace Zelbar::Cli
