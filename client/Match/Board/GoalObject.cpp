/*
 * Switches a goal marker between hidden and lit, keeping the active flag, material and highlight
 * flag in step before HighlightChanged goes out.
 */
#include "Match/Board/GoalObject.h"

namespace Zelbar::Match::Board {

GoalObject::GoalObject(QObject* parent) : ComponentBaseObject(MatchTag::Goal, parent) {
    SetActive(false);
}

void GoalObject::Initialize(const QString& playerId) {
    _playerId = playerId;
    Q_EMIT PlayerIdChanged();
    // Must precede DeHighlight, which puts this material back; the other way round it would set
    // null.
    _defaultMaterial = Material();
    DeHighlight();
}

void GoalObject::Highlight() {
    SetActive(true);
    _isHighlighted = true;
    SetMaterial(HighlightMaterial);
    Q_EMIT HighlightChanged();
}

void GoalObject::DeHighlight() {
    SetActive(false);
    _isHighlighted = false;
    SetMaterial(_defaultMaterial);
    Q_EMIT HighlightChanged();
}

// Only x follows the token; z is the goal's own, and its y is ignored.
QVector3D GoalObject::GetSurfacePosition(float posX) const {
    return {posX, SurfaceHeight, _position.z()};
}

void GoalObject::SetPosition(const QVector3D& position) {
    if (_position != position) {
        _position = position;
        Q_EMIT PositionChanged();
    }
}

}  // namespace Zelbar::Match::Board
