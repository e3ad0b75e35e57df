/*
 * Holds a square marker's cell, surface position and highlight state. Start must run after the
 * layout sets the material and before the first DeHighlight, which restores what Start captured.
 */
#include "Match/Board/SquareObject.h"

#include <cstdlib>

namespace Zelbar::Match::Board {

SquareObject::SquareObject(QObject* parent) : ComponentBaseObject(MatchTag::Square, parent) {}

void SquareObject::Start() {
    _defaultMaterial = Material();
    SetActive(false);
}

void SquareObject::Highlight() {
    SetActive(true);
    _isHighlighted = true;
    SetMaterial(DestinationMaterial);
    Q_EMIT HighlightChanged();
}

void SquareObject::DeHighlight() {
    SetActive(false);
    _isHighlighted = false;
    SetMaterial(_defaultMaterial);
    Q_EMIT HighlightChanged();
}

bool SquareObject::IsAdjacent(int targetTokenPositionX, int targetTokenPositionZ) const {
    const int dx = _positionX - targetTokenPositionX;
    const int dz = _positionZ - targetTokenPositionZ;
    // A token's own cell does not count as adjacent.
    if (dx == 0 && dz == 0) {
        return false;
    }
    // Diagonals count: square (3, 1) is adjacent to a token at (2, 2), square (4, 2) is not.
    return std::abs(dx) <= 1 && std::abs(dz) <= 1;
}

void SquareObject::SetCell(int positionX, int positionZ) {
    _positionX = positionX;
    _positionZ = positionZ;
    // One signal serves the cell and the position, so bindings to either are read again.
    Q_EMIT PositionChanged();
}

void SquareObject::SetPosition(const QVector3D& position) {
    if (_position != position) {
        _position = position;
        Q_EMIT PositionChanged();
    }
}

}  // namespace Zelbar::Match::Board
