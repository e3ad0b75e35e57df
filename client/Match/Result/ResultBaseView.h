/*
 * Holds the state of the result panel as read-only properties, written through three methods and
 * announced by one shared signal. The panel starts hidden and without buttons; a result shows it,
 * and a later call reveals the buttons. Clicks travel the other way, as signals that a result
 * controller connects to its actions.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include "Match/MatchResultMessage.h"

namespace Zelbar::Match::Result {

// What the result panel shows: the headline in its colour, the reason line, the perfect-game
// effects and, once revealed, the buttons.
class ResultBaseView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY Changed)
    Q_PROPERTY(QString resultText READ ResultText NOTIFY Changed)
    Q_PROPERTY(QColor resultColor READ ResultColor NOTIFY Changed)
    Q_PROPERTY(bool reasonVisible READ ReasonVisible NOTIFY Changed)
    Q_PROPERTY(QString reasonText READ ReasonText NOTIFY Changed)
    Q_PROPERTY(bool perfectGameEffectsVisible READ PerfectGameEffectsVisible NOTIFY Changed)
    Q_PROPERTY(bool buttonsVisible READ ButtonsVisible NOTIFY Changed)
    Q_PROPERTY(bool againVisible READ AgainVisible NOTIFY Changed)
    Q_PROPERTY(QString notice READ Notice NOTIFY Changed)

public:
    static inline const QColor DrawColor = QColor(255, 255, 255, 255);
    static inline const QColor LoseRatingColor = QColor(236, 99, 56, 255);

    explicit ResultBaseView(QObject* parent = nullptr);

    // Sets the result fields only; buttons and notice keep what they had.
    void Initialize(const MatchResultMessage& resultMessage);
    // Reveals the buttons; withAgain decides whether the again button is among them.
    void ShowButtons(bool withAgain);
    // A line under the result about something that went wrong meanwhile (a save that failed).
    void SetNotice(const QString& notice);

    bool IsShown() const { return _shown; }
    QString ResultText() const { return _resultText; }
    QColor ResultColor() const { return _resultColor; }
    bool ReasonVisible() const { return _reasonVisible; }
    QString ReasonText() const { return _reasonText; }
    bool PerfectGameEffectsVisible() const { return _perfectGameEffectsVisible; }
    bool ButtonsVisible() const { return _buttonsVisible; }
    bool AgainVisible() const { return _againVisible; }
    QString Notice() const { return _notice; }

Q_SIGNALS:
    // Shared by every property, so one emission makes all bindings read their values again,
    // changed or not.
    void Changed();
    // The class does not emit the click signals in its own methods; SoloMatchResultController
    // connects them to Share, TapTitle and TapAgain.
    void ShareClicked();
    void TitleClicked();
    void AgainClicked();

private:
    // Becomes true with the first result and is not reset afterwards.
    bool _shown = false;
    QString _resultText;
    QColor _resultColor;
    bool _reasonVisible = false;
    // Empty when the result carries no reason; _reasonVisible is false then.
    QString _reasonText;
    bool _perfectGameEffectsVisible = false;
    bool _buttonsVisible = false;
    bool _againVisible = false;
    QString _notice;
};

}  // namespace Zelbar::Match::Result
