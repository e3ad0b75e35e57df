/*
 * Copies the two players' data into the strings and flags the layout reads, and announces every
 * change through the one Changed signal. Show and Hide touch only visibility, so the data can be
 * filled in before the panel appears.
 */
#include "Match/MatchFoundPanel.h"

#include <stdexcept>

#include "Common/Constants.h"

namespace Zelbar::Match {

MatchFoundPanel::MatchFoundPanel(QObject* parent) : QObject(parent) {}

void MatchFoundPanel::SetMyInfo(const QString& matchType, const MatchPlayerEntity& entity,
                                Type type) {
    // Checked before any field is written, so a side from the wrong half leaves the panel as it
    // was and emits nothing.
    if (type != Type::PlayerWhite && type != Type::PlayerBlack) {
        throw std::invalid_argument("Invalid MatchFoundPanel.Type");
    }
    _ratingsVisible = Zelbar::Common::Constants::IsRatingMatch(matchType.toStdString());
    _playerName = QString::fromStdString(entity.name);
    _playerRating = QString::number(entity.ratingCurrent);
    _playerGradeId = QString::fromStdString(entity.currentGradeId.value_or("0"));
    _playerStreak = entity.currentStreak;
    _playerShiny = entity.isShinyName;
    _playerIsWhite = type == Type::PlayerWhite;
    Q_EMIT Changed();
}

void MatchFoundPanel::SetOpponentInfo(const QString& matchType, const MatchPlayerEntity& entity,
                                      Type type) {
    // The opponent's colour is checked but not stored; the panel keeps one colour flag, the
    // player's.
    if (type != Type::OpponentWhite && type != Type::OpponentBlack) {
        throw std::invalid_argument("Invalid MatchFoundPanel.Type");
    }
    _ratingsVisible = Zelbar::Common::Constants::IsRatingMatch(matchType.toStdString());
    _opponentName = QString::fromStdString(entity.name);
    _opponentRating = QString::number(entity.ratingCurrent);
    // A player without a grade gets the ID "0".
    _opponentGradeId = QString::fromStdString(entity.currentGradeId.value_or("0"));
    _opponentStreak = entity.currentStreak;
    _opponentShiny = entity.isShinyName;
    Q_EMIT Changed();
}

void MatchFoundPanel::SetVSText(bool isFirst) {
    // Writes the same flag as SetMyInfo, since the first mover is white.
    _playerIsWhite = isFirst;
    Q_EMIT Changed();
}

void MatchFoundPanel::Show() {
    _shown = true;
    Q_EMIT Changed();
}

void MatchFoundPanel::Hide() {
    _shown = false;
    Q_EMIT Changed();
}

}  // namespace Zelbar::Match
