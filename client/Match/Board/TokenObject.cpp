/*
 * Keeps the look, position and joint of one token and signals each change to the scene. Start
 * captures the resting material, so it must run before DeHighlight is used to restore it.
 */
#include "Match/Board/TokenObject.h"

namespace Zelbar::Match::Board {

TokenObject::TokenObject(TokenPtr entity, QObject* parent)
    : ComponentBaseObject(MatchTag::Token, parent), _entity(std::move(entity)) {}

TokenObject::~TokenObject() {
    // The guarded pointer is null if the scene node has already been destroyed, and deleting null
    // does nothing.
    delete _view.data();
}

void TokenObject::Start() {
    _defaultMaterial = Material();
}

void TokenObject::Select() {
    SetMaterial(SelectMaterial);
    _isSelected = true;
    Q_EMIT SelectionChanged();
}

void TokenObject::Highlight() {
    // Select and Highlight each replace the material but leave the other's flag alone, so the
    // later call decides the look; DeHighlight clears both.
    SetMaterial(DestinationMaterial);
    _isHighlighted = true;
    Q_EMIT SelectionChanged();
}

void TokenObject::DeHighlight() {
    SetMaterial(_defaultMaterial);
    _isSelected = false;
    _isHighlighted = false;
    Q_EMIT SelectionChanged();
}

void TokenObject::AddJointWith(QObject* other) {
    // A guarded pointer, not ownership: if the target is destroyed, IsJoined becomes false by
    // itself.
    _joint = other;
    Q_EMIT JointChanged();
}

void TokenObject::RemoveJoint() {
    _joint.clear();
    Q_EMIT JointChanged();
}

QString TokenObject::TokenId() const {
    return QString::fromStdString(_entity->id);
}

QString TokenObject::PlayerId() const {
    return QString::fromStdString(_entity->playerId);
}

void TokenObject::SetPosition(const QVector3D& position) {
    if (_position != position) {
        _position = position;
        Q_EMIT PositionChanged();
    }
}

void TokenObject::SetOpacity(float opacity) {
    if (_opacity != opacity) {
        _opacity = opacity;
        Q_EMIT OpacityChanged();
    }
}

void TokenObject::SetShown(bool shown) {
    if (_shown != shown) {
        _shown = shown;
        Q_EMIT ShownChanged();
    }
}

}  // namespace Zelbar::Match::Board
