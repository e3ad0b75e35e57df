/*
 * Turns a raw display name into its trimmed form or throws. Checked trims first and then converts
 * to code points, so the length limit and the character test both work on whole Unicode
 * characters, not on UTF-8 bytes or UTF-16 units. The helpers judge each code point by its
 * category alone, except the joiner, whose neighbours decide.
 */
#include "Game/Players/PlayerNameRule.h"

#include <QChar>
#include <QList>
#include <QString>

#include "Functions/FunctionFailure.h"

namespace Zelbar::Backend::Game::Players {

namespace {
constexpr char32_t ZeroWidthJoiner = 0x200D;

[[noreturn]] void Refuse(const std::string& message) {
    throw Functions::FunctionFailure("invalid-argument", message);
}

bool IsInvisible(char32_t codePoint) {
    switch (QChar::category(codePoint)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

bool IsVisible(char32_t codePoint) {
    return !IsInvisible(codePoint) && !QChar::isSpace(codePoint);
}

// A joiner at either end of the name is refused, and so is one beside a space or another joiner,
// because the joiner itself falls in the Other_Format category and does not count as visible.
bool IsAllowedAt(const QList<uint>& codePoints, qsizetype index) {
    const auto codePoint = static_cast<char32_t>(codePoints[index]);
    if (codePoint == ZeroWidthJoiner) {
        return index > 0 && index + 1 < codePoints.size() &&
               IsVisible(static_cast<char32_t>(codePoints[index - 1])) &&
               IsVisible(static_cast<char32_t>(codePoints[index + 1]));
    }
    return !IsInvisible(codePoint);
}
}  // namespace

std::string PlayerNameRule::Checked(const std::string& name) {
    const auto trimmed = QString::fromStdString(name).trimmed();
    const auto codePoints = trimmed.toUcs4();
    if (codePoints.isEmpty()) {
        Refuse("the name is empty");
    }
    // An emoji outside the basic plane counts as 1 here, while two emoji held together by a joiner
    // count as 3.
    if (codePoints.size() > MaxLength) {
        Refuse("the name is longer than " + std::to_string(MaxLength) + " characters");
    }
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        if (!IsAllowedAt(codePoints, i)) {
            Refuse("the name contains a control or invisible character");
        }
    }
    return trimmed.toStdString();
}

}  // namespace Zelbar::Backend::Game::Players
