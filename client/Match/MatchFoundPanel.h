/*
 * Holds what the layout shows of the two players as read-only properties, filled from C++ one
 * player at a time. The setters, Show and Hide all emit the same signal, so a layout bound to
 * these properties reads them again after each call. The match controller sets both players before
 * it shows the panel, and hides it when the start countdown begins.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include "Match/MatchPlayerEntity.h"

namespace Zelbar::Match {

// The two players shown before a match starts, each in the colour of its dice.
class MatchFoundPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY Changed)
    Q_PROPERTY(QString playerName READ PlayerName NOTIFY Changed)
    Q_PROPERTY(QString opponentName READ OpponentName NOTIFY Changed)
    Q_PROPERTY(bool playerIsWhite READ PlayerIsWhite NOTIFY Changed)
    Q_PROPERTY(bool ratingsVisible READ RatingsVisible NOTIFY Changed)
    Q_PROPERTY(QString playerRating READ PlayerRating NOTIFY Changed)
    Q_PROPERTY(QString opponentRating READ OpponentRating NOTIFY Changed)
    Q_PROPERTY(QString playerGradeId READ PlayerGradeId NOTIFY Changed)
    Q_PROPERTY(QString opponentGradeId READ OpponentGradeId NOTIFY Changed)
    Q_PROPERTY(int playerStreak READ PlayerStreak NOTIFY Changed)
    Q_PROPERTY(int opponentStreak READ OpponentStreak NOTIFY Changed)
    Q_PROPERTY(bool playerShiny READ PlayerShiny NOTIFY Changed)
    Q_PROPERTY(bool opponentShiny READ OpponentShiny NOTIFY Changed)

public:
    // The value tells whose side it is: SetMyInfo accepts 0 and 1, SetOpponentInfo 2 and 3. The
    // match controller gives White to the player who moves first.
    enum class Type { PlayerWhite = 0, PlayerBlack = 1, OpponentWhite = 2, OpponentBlack = 3 };
    Q_ENUM(Type)

    explicit MatchFoundPanel(QObject* parent = nullptr);

    // Throws std::invalid_argument "Invalid MatchFoundPanel.Type" for a side of the wrong half.
    void SetMyInfo(const QString& matchType, const MatchPlayerEntity& entity, Type type);
    // Throws in the same way when given one of the two player sides.
    void SetOpponentInfo(const QString& matchType, const MatchPlayerEntity& entity, Type type);
    void SetVSText(bool isFirst);
    void Show();
    void Hide();

    bool IsShown() const { return _shown; }
    QString PlayerName() const { return _playerName; }
    QString OpponentName() const { return _opponentName; }
    bool PlayerIsWhite() const { return _playerIsWhite; }
    bool RatingsVisible() const { return _ratingsVisible; }
    QString PlayerRating() const { return _playerRating; }
    QString OpponentRating() const { return _opponentRating; }
    QString PlayerGradeId() const { return _playerGradeId; }
    QString OpponentGradeId() const { return _opponentGradeId; }
    int PlayerStreak() const { return _playerStreak; }
    int OpponentStreak() const { return _opponentStreak; }
    bool PlayerShiny() const { return _playerShiny; }
    bool OpponentShiny() const { return _opponentShiny; }

Q_SIGNALS:
    void Changed();

private:
    bool _shown = false;
    QString _playerName;
    QString _opponentName;
    // Set by both SetMyInfo and SetVSText; the later call decides.
    bool _playerIsWhite = true;
    // Written by both info setters from their match type, so the two calls should be given the
    // same one.
    bool _ratingsVisible = false;
    QString _playerRating;
    QString _opponentRating;
    // Empty until the player is set, then never empty for a player without a grade, who gets "0".
    QString _playerGradeId;
    QString _opponentGradeId;
    int _playerStreak = 0;
    int _opponentStreak = 0;
    bool _playerShiny = false;
    bool _opponentShiny = false;
};

}  // namespace Zelbar::Match
