#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include "Match/MatchTag.h"

namespace Zelbar::Match::Board {

// Base of every touchable board object: the tag a ray hit is classified by, and the material
// and visibility the layout draws it with.
class ComponentBaseObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ComponentBaseObject is a base class")
    Q_PROPERTY(QString matchTag READ MatchTagText WRITE SetMatchTagText NOTIFY MatchTagChanged)
    Q_PROPERTY(QObject* material READ Material WRITE SetMaterial NOTIFY MaterialChanged)
    Q_PROPERTY(bool active READ IsActive NOTIFY ActiveChanged)

public:
    explicit ComponentBaseObject(MatchTag tag, QObject* parent = nullptr);

    virtual void Highlight() = 0;
    virtual void DeHighlight() = 0;

    QString MatchTagText() const { return _matchTag; }
    void SetMatchTagText(const QString& text);
    QObject* Material() const { return _material; }
    void SetMaterial(QObject* material);
    bool IsActive() const { return _active; }

Q_SIGNALS:
    void MatchTagChanged();
    void MaterialChanged();
    void ActiveChanged();

protected:
    void SetActive(bool active);

private:
    QString _matchTag;
    QObject* _material = nullptr;
    bool _active = true;
};

}  // namespace Zelbar::Match::Board
