/*
 * Keeps display-ready match state between a controller and the QML layout. Data flows in through
 * Initialize and the setters, which write the private fields and emit one signal per group of
 * properties; the layout then re-reads the getters. Input flows the other way: the Tap methods
 * only emit a Clicked signal and change nothing here, leaving the response to whoever is
 * connected. No rules of the match are decided in this class.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include "Match/MatchPlayerEntity.h"

namespace Zelbar::Match {

// The match HUD's state: both name plates and clocks, the turn banners, the spectator counter
// and which buttons show. The layout binds to it and animates the changes.
class MatchView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString playerName READ PlayerName NOTIFY PlayersChanged)
    Q_PROPERTY(QString opponentName READ OpponentName NOTIFY PlayersChanged)
    Q_PROPERTY(bool playerIsWhite READ PlayerIsWhite NOTIFY PlayersChanged)
    Q_PROPERTY(bool playerShiny READ PlayerShiny NOTIFY PlayersChanged)
    Q_PROPERTY(bool opponentShiny READ OpponentShiny NOTIFY PlayersChanged)
    Q_PROPERTY(bool gradesVisible READ GradesVisible NOTIFY PlayersChanged)
    Q_PROPERTY(QString playerGradeId READ PlayerGradeId NOTIFY PlayersChanged)
    Q_PROPERTY(QString opponentGradeId READ OpponentGradeId NOTIFY PlayersChanged)
    Q_PROPERTY(QString playerTimeLeftText READ PlayerTimeLeftText NOTIFY ClocksChanged)
    Q_PROPERTY(QString opponentTimeLeftText READ OpponentTimeLeftText NOTIFY ClocksChanged)
    Q_PROPERTY(bool isMyTurn READ IsMyTurn NOTIFY TurnChanged)
    Q_PROPERTY(bool turnPanelCentered READ TurnPanelCentered NOTIFY TurnChanged)
    // The opponent is to move and the clocks run: not before the match has started.
    Q_PROPERTY(bool opponentThinking READ OpponentThinking NOTIFY TurnChanged)
    Q_PROPERTY(bool turnPanelsVisible READ TurnPanelsVisible NOTIFY LayoutChanged)
    Q_PROPERTY(bool playerTurnIsThinking READ PlayerTurnIsThinking NOTIFY LayoutChanged)
    Q_PROPERTY(bool retireVisible READ RetireVisible NOTIFY LayoutChanged)
    Q_PROPERTY(bool retireEnabled READ RetireEnabled NOTIFY TurnChanged)
    Q_PROPERTY(bool backVisible READ BackVisible NOTIFY LayoutChanged)
    Q_PROPERTY(bool helpVisible READ HelpVisible WRITE SetHelpVisible NOTIFY LayoutChanged)
    Q_PROPERTY(bool spectatorsVisible READ SpectatorsVisible NOTIFY LayoutChanged)
    Q_PROPERTY(QString spectatorsText READ SpectatorsText NOTIFY SpectatorsChanged)
    Q_PROPERTY(bool playerUnstable READ PlayerUnstable NOTIFY UnstableChanged)
    Q_PROPERTY(bool opponentUnstable READ OpponentUnstable NOTIFY UnstableChanged)

public:
    // Selects the layout in Initialize. Match offers retiring but no back button, Replay hides the
    // turn banners and the spectator counter, and Watch shows both of those together with the back
    // button.
    enum class Type { Match = 0, Replay = 1, Watch = 2 };
    // Registers the enum with the meta-object system, so QML can refer to its values by name.
    Q_ENUM(Type)

    explicit MatchView(QObject* parent = nullptr);

    // Sets names, grades, clocks and layout in one go. It leaves the turn, started, spectator and
    // unstable state alone; those change only through their own setters.
    void Initialize(Type viewType, const QString& matchType, const MatchPlayerEntity& playerEntity,
                    const MatchPlayerEntity& opponentEntity);
    // Takes seconds and may be called on each timer tick: the layout is notified only when the
    // displayed whole second changes.
    void SetPlayerTimeLeft(float timeLeft);
    void SetOpponentTimeLeft(float timeLeft);
    // Also enables the retire button on the player's turn and disables it on the opponent's.
    void SetTurn(bool isMyTurn);
    // Centres the turn banner and marks the turn as the player's, until
    // SetTurnPanelPlayerAfterStartingMatch takes the banner out of the centre. That second call
    // leaves the side to move unchanged.
    void SetTurnPanelCenter();
    void SetTurnPanelPlayerAfterStartingMatch();
    void SetPlayerUnstableText(bool shown);
    void SetOpponentUnstableText(bool shown);
    void SetSpectators(int count);
    // The countdown is over and the clocks run.
    void SetMatchStarted();
    // The match is over: no turn banners and no retiring under the result.
    void SetMatchEnded();

    // A clock's label: the seconds truncated toward zero.
    static QString ClockText(float seconds);

    QString PlayerName() const { return _playerName; }
    QString OpponentName() const { return _opponentName; }
    bool PlayerIsWhite() const { return _playerIsWhite; }
    bool PlayerShiny() const { return _playerShiny; }
    bool OpponentShiny() const { return _opponentShiny; }
    bool GradesVisible() const { return _gradesVisible; }
    QString PlayerGradeId() const { return _playerGradeId; }
    QString OpponentGradeId() const { return _opponentGradeId; }
    QString PlayerTimeLeftText() const { return _playerTimeLeftText; }
    QString OpponentTimeLeftText() const { return _opponentTimeLeftText; }
    bool IsMyTurn() const { return _isMyTurn; }
    bool TurnPanelCentered() const { return _turnPanelCentered; }
    // Derived on each read rather than stored, so a change to either flag must be followed by
    // TurnChanged. With the match not started it is false even when the opponent moves first.
    bool OpponentThinking() const { return _matchStarted && !_isMyTurn; }
    bool TurnPanelsVisible() const { return _turnPanelsVisible; }
    bool PlayerTurnIsThinking() const { return _playerTurnIsThinking; }
    bool RetireVisible() const { return _retireVisible; }
    bool RetireEnabled() const { return _retireEnabled; }
    bool BackVisible() const { return _backVisible; }
    bool HelpVisible() const { return _helpVisible; }
    // Also the write side of the helpVisible property. Writing the value it already has emits
    // nothing, so a binding that writes back does not cause another round of updates.
    void SetHelpVisible(bool visible);
    bool SpectatorsVisible() const { return _spectatorsVisible; }
    QString SpectatorsText() const { return _spectatorsText; }
    bool PlayerUnstable() const { return _playerUnstable; }
    bool OpponentUnstable() const { return _opponentUnstable; }

Q_SIGNALS:
    // The first six signals each serve the properties that name them in NOTIFY. A setter must emit
    // the one its property names, or the bindings keep showing the old value: retireVisible
    // follows LayoutChanged, while retireEnabled follows TurnChanged.
    void PlayersChanged();
    void ClocksChanged();
    void TurnChanged();
    void LayoutChanged();
    void SpectatorsChanged();
    void UnstableChanged();
    // Requests from the buttons, carrying no data.
    void RetireClicked();
    void BackClicked();
    void HelpClicked();

public:
    Q_INVOKABLE void TapRetire() { Q_EMIT RetireClicked(); }
    Q_INVOKABLE void TapBack() { Q_EMIT BackClicked(); }
    Q_INVOKABLE void TapHelp() { Q_EMIT HelpClicked(); }

private:
    QString _playerName;
    QString _opponentName;
    bool _playerIsWhite = true;
    bool _playerShiny = false;
    bool _opponentShiny = false;
    bool _gradesVisible = false;
    QString _playerGradeId;
    QString _opponentGradeId;
    // The clocks are kept as text, not seconds, so the setters can compare a new label with the
    // one on display.
    QString _playerTimeLeftText;
    QString _opponentTimeLeftText;
    bool _isMyTurn = false;
    bool _turnPanelCentered = false;
    // Set by SetMatchStarted and cleared by SetMatchEnded; visible outside only through
    // OpponentThinking.
    bool _matchStarted = false;
    bool _turnPanelsVisible = false;
    // True only in the Watch layout.
    bool _playerTurnIsThinking = false;
    bool _retireVisible = false;
    // Stays false until SetTurn first reports the player's turn, so the button can be visible yet
    // disabled.
    bool _retireEnabled = false;
    bool _backVisible = false;
    bool _helpVisible = false;
    bool _spectatorsVisible = false;
    // Gives the counter a readable value before the first SetSpectators call.
    QString _spectatorsText = QStringLiteral("0");
    bool _playerUnstable = false;
    bool _opponentUnstable = false;
};

}  // namespace Zelbar::Match
