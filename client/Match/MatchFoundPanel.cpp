/*
 * Fills in the two players shown before a match and signals each change to the layout. Either
 * setter also decides whether ratings are visible, so the latest match type counts for both
 * players.
 */
#include "Match/MatchFoundPanel.h"

#include <stdexcept>

#include "Common/Constants.h"

namespace Zelbar::Match {

MatchFoundPanel::MatchFoundPanel(QObject* parent) : QObject(parent) {}

void MatchFoundPanel::SetMyInfo(const QString& matchType, const MatchPlayerEntity& entity,
                                Type type) {
    // Checked before any field is written, so a wrong side throws and leaves the panel as it was.
    if (type != Type::PlayerWhite && type != Type::PlayerBlack) {
        throw std::invalid_argument("Invalid MatchFoundPanel.Type");
    }
    _ratingsVisible = Zelbar::Common::Constants::IsRatingMatch(matchType.toStdString());
    _playerName = QString::fromStdString(entity.name);
    _playerRating = QString::number(entity.ratingCurrent);
    _playerIsWhite = type == Type::PlayerWhite;
    Q_EMIT Changed();
}

void MatchFoundPanel::SetOpponentInfo(const QString& matchType, const MatchPlayerEntity& entity,
                                      Type type) {
    // The opponent's colour is only checked, not stored; the panel keeps the player's colour
    // alone.
    if (type != Type::OpponentWhite && type != Type::OpponentBlack) {
        throw std::invalid_argument("Invalid MatchFoundPanel.Type");
    }
    _ratingsVisible = Zelbar::Common::Constants::IsRatingMatch(matchType.toStdString());
    _opponentName = QString::fromStdString(entity.name);
    _opponentRating = QString::number(entity.ratingCurrent);
    Q_EMIT Changed();
}

// Overwrites the colour set by SetMyInfo, so whichever is called last wins.
void MatchFoundPanel::SetVSText(bool isFirst) {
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
