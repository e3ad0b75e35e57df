#pragma once

#include <QPointer>
#include <QVector3D>

#include "Match/Board/BoardSide.h"
#include "Match/Board/ComponentBaseObject.h"
#include "Match/TokenEntity.h"

namespace Zelbar::Match::Board {

// The visible die of one token record. It shares the record with the match it was built from,
// so a move written through it shows in the match.
class TokenObject : public ComponentBaseObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Token objects are made by the board")
    Q_PROPERTY(QString tokenId READ TokenId CONSTANT)
    Q_PROPERTY(QString playerId READ PlayerId CONSTANT)
    Q_PROPERTY(int direction READ DirectionValue CONSTANT)
    Q_PROPERTY(int jumpPower READ JumpPower CONSTANT)
    Q_PROPERTY(int stackHeight READ StackHeight CONSTANT)
    Q_PROPERTY(QVector3D position READ Position WRITE SetPosition NOTIFY PositionChanged)
    Q_PROPERTY(float opacity READ Opacity WRITE SetOpacity NOTIFY OpacityChanged)
    Q_PROPERTY(bool shown READ IsShown WRITE SetShown NOTIFY ShownChanged)
    Q_PROPERTY(bool isSelected READ IsSelected NOTIFY SelectionChanged)
    Q_PROPERTY(bool isHighlighted READ IsHighlighted NOTIFY SelectionChanged)
    Q_PROPERTY(bool isJoined READ IsJoined NOTIFY JointChanged)

public:
    TokenObject(TokenPtr entity, QObject* parent = nullptr);
    ~TokenObject() override;

    // Captures the current material as the default.
    void Start();
    void Select();
    void Highlight() override;
    void DeHighlight() override;
    // Ties this token to what it stands on (the token beneath or the board), so the stack moves
    // as one; a moving token is released first.
    void AddJointWith(QObject* other);
    void RemoveJoint();
    QObject* JointTarget() const { return _joint; }
    bool IsJoined() const { return !_joint.isNull(); }

    const TokenPtr& Entity() const { return _entity; }
    QString TokenId() const;
    QString PlayerId() const;
    int JumpPower() const { return _entity ? _entity->jumpPower : 0; }
    int StackHeight() const { return _entity ? _entity->height : 1; }
    BoardSide Direction = BoardSide::White;
    int DirectionValue() const { return static_cast<int>(Direction); }
    QObject* SelectMaterial = nullptr;
    QObject* DestinationMaterial = nullptr;

    QVector3D Position() const { return _position; }
    void SetPosition(const QVector3D& position);
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity);
    bool IsShown() const { return _shown; }
    void SetShown(bool shown);
    bool IsSelected() const { return _isSelected; }
    bool IsHighlighted() const { return _isHighlighted; }

    // The scene node the template made for this token; destroyed with it.
    void SetView(QObject* view) { _view = view; }
    QObject* View() const { return _view; }

Q_SIGNALS:
    void PositionChanged();
    void OpacityChanged();
    void ShownChanged();
    void SelectionChanged();
    void JointChanged();

private:
    TokenPtr _entity;
    QObject* _defaultMaterial = nullptr;
    bool _isSelected = false;
    bool _isHighlighted = false;
    QVector3D _position;
    float _opacity = 1.0f;
    bool _shown = true;
    QPointer<QObject> _joint;
    QPointer<QObject> _view;
};

}  // namespace Zelbar::Match::Board
