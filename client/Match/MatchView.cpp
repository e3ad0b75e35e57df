/*
 * Turns match data and controller events into the text and flags the HUD shows. Initialize fills
 * the name plates, grades and clocks and picks the layout for the kind of screen; the setters then
 * change one aspect at a time. Each stores its values first and emits the matching notify signal
 * afterwards, so a binding that re-reads at once sees the new state.
 */
#include "Match/MatchView.h"

#include <cmath>

#include "Common/Constants.h"

namespace Zelbar::Match {

MatchView::MatchView(QObject* parent) : QObject(parent) {}

QString MatchView::ClockText(float seconds) {
    // The cast to an integer drops the sign of a small negative remainder, so -0.4 shows as 0 and
    // 59.9 as 59.
    return QString::number(static_cast<long long>(std::trunc(seconds)));
}

void MatchView::Initialize(Type viewType, const QString& matchType,
                           const MatchPlayerEntity& playerEntity,
                           const MatchPlayerEntity& opponentEntity) {
    _playerIsWhite = playerEntity.isFirst;
    // Must be set before the plates are built, because the lambda below reads it to decide whether
    // the rating is appended.
    _gradesVisible = Zelbar::Common::Constants::IsRatingMatch(matchType.toStdString());
    const auto plate = [this](const MatchPlayerEntity& entity) {
        const auto name = QString::fromStdString(entity.name);
        // In a rating match, name Ann with rating 1500 gives "Ann  1500"; otherwise the plate is
        // the bare name.
        return _gradesVisible ? QStringLiteral("%1  %2").arg(name).arg(entity.ratingCurrent) : name;
    };
    _playerName = plate(playerEntity);
    _opponentName = plate(opponentEntity);
    // A player without a grade gets an empty id.
    _playerGradeId = QString::fromStdString(playerEntity.currentGradeId.value_or(""));
    _opponentGradeId = QString::fromStdString(opponentEntity.currentGradeId.value_or(""));
    _playerShiny = playerEntity.isShinyName;
    _opponentShiny = opponentEntity.isShinyName;
    Q_EMIT PlayersChanged();
    _playerTimeLeftText = ClockText(playerEntity.timeLeft);
    _opponentTimeLeftText = ClockText(opponentEntity.timeLeft);
    Q_EMIT ClocksChanged();
    switch (viewType) {
        case Type::Match:
            _spectatorsVisible = true;
            _retireVisible = true;
            _turnPanelsVisible = true;
            _backVisible = false;
            _playerTurnIsThinking = false;
            break;
        case Type::Replay:
            _spectatorsVisible = false;
            _retireVisible = false;
            _turnPanelsVisible = false;
            _backVisible = true;
            _playerTurnIsThinking = false;
            break;
        case Type::Watch:
            _spectatorsVisible = true;
            _retireVisible = false;
            _turnPanelsVisible = true;
            _backVisible = true;
            _playerTurnIsThinking = true;
            break;
        // A value outside the enum keeps the previous layout flags and skips LayoutChanged; names
        // and clocks are already updated by then.
        default:
            return;
    }
    Q_EMIT LayoutChanged();
}

void MatchView::SetPlayerTimeLeft(float timeLeft) {
    const auto text = ClockText(timeLeft);
    // Going from 12.9 to 12.1 keeps the text 12 and stays silent; 11.9 changes it to 11 and
    // notifies.
    if (text != _playerTimeLeftText) {
        _playerTimeLeftText = text;
        Q_EMIT ClocksChanged();
    }
}

void MatchView::SetOpponentTimeLeft(float timeLeft) {
    const auto text = ClockText(timeLeft);
    if (text != _opponentTimeLeftText) {
        _opponentTimeLeftText = text;
        Q_EMIT ClocksChanged();
    }
}

void MatchView::SetTurn(bool isMyTurn) {
    _isMyTurn = isMyTurn;
    _retireEnabled = isMyTurn;
    Q_EMIT TurnChanged();
}

void MatchView::SetTurnPanelCenter() {
    // Only the banner is switched to the player's side here; the retire button keeps the state
    // SetTurn last gave it.
    _isMyTurn = true;
    _turnPanelCentered = true;
    Q_EMIT TurnChanged();
}

void MatchView::SetTurnPanelPlayerAfterStartingMatch() {
    _turnPanelCentered = false;
    Q_EMIT TurnChanged();
}

void MatchView::SetPlayerUnstableText(bool shown) {
    _playerUnstable = shown;
    Q_EMIT UnstableChanged();
}

void MatchView::SetOpponentUnstableText(bool shown) {
    _opponentUnstable = shown;
    Q_EMIT UnstableChanged();
}

void MatchView::SetSpectators(int count) {
    _spectatorsText = QString::number(count);
    Q_EMIT SpectatorsChanged();
}

void MatchView::SetMatchStarted() {
    _matchStarted = true;
    // The started flag has no property of its own, but opponentThinking is computed from it and
    // notifies through TurnChanged.
    Q_EMIT TurnChanged();
}

void MatchView::SetMatchEnded() {
    // Clearing this makes opponentThinking false whoever was to move. Two signals are needed
    // because that property and the two visibility flags below belong to different notify groups.
    _matchStarted = false;
    Q_EMIT TurnChanged();
    _turnPanelsVisible = false;
    _retireVisible = false;
    Q_EMIT LayoutChanged();
}

void MatchView::SetHelpVisible(bool visible) {
    if (visible != _helpVisible) {
        _helpVisible = visible;
        Q_EMIT LayoutChanged();
    }
}

}  // namespace Zelbar::Match
