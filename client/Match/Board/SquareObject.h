#pragma once

#include <QVector3D>

#include "Match/Board/ComponentBaseObject.h"

namespace Zelbar::Match::Board {

// A square marker: invisible, and so not hit by a touch, unless highlighted as a destination.
class SquareObject : public ComponentBaseObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int positionX READ PositionX NOTIFY PositionChanged)
    Q_PROPERTY(int positionZ READ PositionZ NOTIFY PositionChanged)
    Q_PROPERTY(QObject* destinationMaterial MEMBER DestinationMaterial)
    Q_PROPERTY(QVector3D position READ Position WRITE SetPosition NOTIFY PositionChanged)
    Q_PROPERTY(bool isHighlighted READ IsHighlighted NOTIFY HighlightChanged)

public:
    explicit SquareObject(QObject* parent = nullptr);

    // Captures the layout's material as the default and hides the marker.
    void Start();
    void Highlight() override;
    void DeHighlight() override;
    bool IsAdjacent(int targetTokenPositionX, int targetTokenPositionZ) const;

    int PositionX() const { return _positionX; }
    int PositionZ() const { return _positionZ; }
    void SetCell(int positionX, int positionZ);
    // Centre of the square's surface, relative to the board.
    QVector3D Position() const { return _position; }
    void SetPosition(const QVector3D& position);
    bool IsHighlighted() const { return _isHighlighted; }

    QObject* DestinationMaterial = nullptr;

Q_SIGNALS:
    void PositionChanged();
    void HighlightChanged();

private:
    int _positionX = 0;
    int _positionZ = 0;
    QVector3D _position;
    QObject* _defaultMaterial = nullptr;
    bool _isHighlighted = false;
};

}  // namespace Zelbar::Match::Board
