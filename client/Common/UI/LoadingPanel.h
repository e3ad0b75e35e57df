#pragma once

#include <QQmlListProperty>
#include <QSequentialAnimationGroup>

#include "Common/UI/PopupBasePanel.h"

namespace Zelbar::Common::UI {

// The loading overlay: a message and four dice that jump in turn, forever, while it is shown.
class LoadingPanel : public PopupBasePanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ Message NOTIFY MessageChanged)
    Q_PROPERTY(qreal jumpPower MEMBER _jumpPower NOTIFY JumpChanged)
    Q_PROPERTY(qreal jumpDuration MEMBER _jumpDuration NOTIFY JumpChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> dice READ Dice)
    Q_PROPERTY(bool isJumping READ IsJumping NOTIFY JumpingChanged)

public:
    // "Loading ..." in the current language.
    static QString DefaultMessage() {
        //% "Loading ..."
        return qtTrId("Common/Loading");
    }

    explicit LoadingPanel(QQuickItem* parent = nullptr);

    QString Message() const { return _message; }
    QQmlListProperty<QQuickItem> Dice() { return {this, &_dice}; }
    bool IsJumping() const;
    const QSequentialAnimationGroup& JumpSequence() const { return _jumpSequence; }

    Q_INVOKABLE void Show(const QString& message);
    Q_INVOKABLE void Hide();
    // Stops the dice and goes at once, for an alert that takes its place.
    void HideBehindAlert();

Q_SIGNALS:
    void MessageChanged();
    void JumpChanged();
    void JumpingChanged();

protected:
    void componentComplete() override;

private:
    void BuildJumpSequence();

    QString _message;
    qreal _jumpPower = 50.0;
    qreal _jumpDuration = 0.25;
    QList<QQuickItem*> _dice;
    QSequentialAnimationGroup _jumpSequence;
};

}  // namespace Zelbar::Common::UI
