/*
 * Keeps the tag text, material and active flag shared by board objects. Each setter notifies when
 * its value differs, so repeated sets do not wake QML bindings.
 */
#include "Match/Board/ComponentBaseObject.h"

namespace Zelbar::Match::Board {

ComponentBaseObject::ComponentBaseObject(MatchTag tag, QObject* parent)
    : QObject(parent), _matchTag(QString::fromUtf8(ToText(tag).data(), ToText(tag).size())) {}

void ComponentBaseObject::SetMatchTagText(const QString& text) {
    if (_matchTag != text) {
        // The text is stored as given, without checking that it names a known tag.
        _matchTag = text;
        Q_EMIT MatchTagChanged();
    }
}

void ComponentBaseObject::SetMaterial(QObject* material) {
    if (_material != material) {
        _material = material;
        Q_EMIT MaterialChanged();
    }
}

void ComponentBaseObject::SetActive(bool active) {
    if (_active != active) {
        _active = active;
        Q_EMIT ActiveChanged();
    }
}

}  // namespace Zelbar::Match::Board
