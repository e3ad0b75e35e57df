/*
 * Declares a goal marker whose owner and resting material are set by Initialize, after which
 * Highlight and DeHighlight switch its look and signal the change.
 */
#pragma once

#include <QVector3D>

#include "Match/Board/ComponentBaseObject.h"

namespace Zelbar::Match::Board {

// A goal marker, owned by one player; invisible unless highlighted.
class GoalObject : public ComponentBaseObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString playerId READ PlayerId NOTIFY PlayerIdChanged)
    Q_PROPERTY(QObject* highlightMaterial MEMBER HighlightMaterial)
    Q_PROPERTY(QVector3D position READ Position WRITE SetPosition NOTIFY PositionChanged)
    Q_PROPERTY(bool isHighlighted READ IsHighlighted NOTIFY HighlightChanged)

public:
    static constexpr float SurfaceHeight = 0.1f;

    explicit GoalObject(QObject* parent = nullptr);

    // Call once the layout has set the material and while the goal is not lit, because the
    // material found then becomes the one DeHighlight restores.
    void Initialize(const QString& playerId);
    void Highlight() override;
    void DeHighlight() override;
    // Where a token entering the goal at world x posX comes to rest.
    QVector3D GetSurfacePosition(float posX) const;

    QString PlayerId() const { return _playerId; }
    QVector3D Position() const { return _position; }
    void SetPosition(const QVector3D& position);
    bool IsHighlighted() const { return _isHighlighted; }

    // Read when Highlight runs, so a change made while the goal is lit shows at the next
    // Highlight.
    QObject* HighlightMaterial = nullptr;

Q_SIGNALS:
    void PlayerIdChanged();
    void PositionChanged();
    void HighlightChanged();

private:
    QString _playerId;
    QVector3D _position;
    // Null until Initialize captures it.
    QObject* _defaultMaterial = nullptr;
    bool _isHighlighted = false;
};

}  // namespace Zelbar::Match::Board
