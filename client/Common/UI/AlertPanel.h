/*
 * Holds the content of one alert and offers it to QML as read-only properties. SetTitleBodyActions
 * replaces title, body and buttons together and then emits Changed, the one signal that all the
 * properties share, so bindings refresh as a set. The tap methods pass the matching action to Run,
 * while showing and hiding come from PopupBasePanel.
 */
#pragma once

#include <optional>

#include "Common/UI/AlertAction.h"
#include "Common/UI/PopupBasePanel.h"

namespace Zelbar::Common::UI {

// The alert dialog: optional title and body, a right button that is always there and up to
// two left buttons. A button runs only its action; the alert stays until an action hides it.
class AlertPanel : public PopupBasePanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleText READ TitleText NOTIFY Changed)
    Q_PROPERTY(QString bodyText READ BodyText NOTIFY Changed)
    Q_PROPERTY(bool titleVisible READ TitleVisible NOTIFY Changed)
    Q_PROPERTY(bool bodyVisible READ BodyVisible NOTIFY Changed)
    Q_PROPERTY(QString rightText READ RightText NOTIFY Changed)
    Q_PROPERTY(QString left1Text READ Left1Text NOTIFY Changed)
    Q_PROPERTY(QString left2Text READ Left2Text NOTIFY Changed)
    Q_PROPERTY(bool left1Visible READ Left1Visible NOTIFY Changed)
    Q_PROPERTY(bool left2Visible READ Left2Visible NOTIFY Changed)

public:
    explicit AlertPanel(QQuickItem* parent = nullptr);

    // A left action that is not given clears that button, even if the previous alert had set it.
    void SetTitleBodyActions(const std::optional<QString>& title,
                             const std::optional<QString>& message, AlertAction rightAction,
                             std::optional<AlertAction> leftAction1 = std::nullopt,
                             std::optional<AlertAction> leftAction2 = std::nullopt);

    QString TitleText() const { return _title.value_or(QString()); }
    QString BodyText() const { return _message.value_or(QString()); }
    // Depends on presence, not on content: an empty string that was passed in still counts as
    // visible.
    bool TitleVisible() const { return _title.has_value(); }
    bool BodyVisible() const { return _message.has_value(); }
    QString RightText() const { return _right.Title; }
    QString Left1Text() const { return _left1 ? _left1->Title : QString(); }
    QString Left2Text() const { return _left2 ? _left2->Title : QString(); }
    bool Left1Visible() const { return _left1.has_value(); }
    bool Left2Visible() const { return _left2.has_value(); }

    Q_INVOKABLE void TapRight();
    Q_INVOKABLE void TapLeft1();
    Q_INVOKABLE void TapLeft2();

Q_SIGNALS:
    void Changed();

private:
    // Does nothing for an absent action or an empty callback, so tapping a left button that is not
    // set has no effect.
    static void Run(const std::optional<AlertAction>& action);

    std::optional<QString> _title;
    std::optional<QString> _message;
    AlertAction _right;
    std::optional<AlertAction> _left1;
    std::optional<AlertAction> _left2;
};

}  // namespace Zelbar::Common::UI
