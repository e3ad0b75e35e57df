#pragma once

#include <QString>
#include <optional>

namespace Zelbar::Match::Solo {

// The rules every match starts from.
struct MatchRuleBaseEntity {
    QString BoardType = QStringLiteral("5x6");
    std::optional<bool> IsFirst;  // absent: drawn when the match is made
    int TimeLimit = 0;            // the player's thinking time, seconds
};

// A match against the computer.
struct SoloMatchRuleEntity : MatchRuleBaseEntity {
    QString Type = QStringLiteral("practice");
    QString Difficulty = QStringLiteral("Easy");  // the opponent's name
    bool IsTutorial = false;
};

}  // namespace Zelbar::Match::Solo
