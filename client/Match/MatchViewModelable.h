#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "Match/MatchEntity.h"
#include "Match/MatchResultViewEntity.h"
#include "Match/TokenEntity.h"

namespace Zelbar::Match {

// What a match controller asks of whatever decides the match (the computer opponent, the
// backend or a read-only listener): its event streams, the three things the local player does,
// and a few read-only answers. Streams are signals delivered on the emitting object's thread;
// controllers connect with themselves as context so that delivery is on the main thread.
class MatchViewModelable : public QObject {
    Q_OBJECT
    Q_PROPERTY(int numSpectators READ NumSpectators NOTIFY NumSpectatorsChanged)

public:
    explicit MatchViewModelable(QObject* parent = nullptr);

    virtual void UpdateToken(TokenEntity tokenEntityFrom, TokenEntity tokenEntityTo,
                             bool opponentCanMove, float timeLeft) = 0;
    virtual void UpdateForTimeUp() = 0;
    virtual void Retire() = 0;

    const std::string& MyId() const { return _myId; }
    MatchEntity& Match() { return _match; }
    const MatchEntity& Match() const { return _match; }
    virtual bool GetIsMyTurn() const;
    // Fails with InvalidOperationError when the player table holds no other id.
    const std::string& GetOpponentId() const;
    int NumSpectators() const { return _numSpectators; }

Q_SIGNALS:
    void IsLoading(bool isLoading);
    void IsMyTurn(bool isMyTurn);
    void MatchForInitialize(const Zelbar::Match::MatchEntity& match);
    void PreviousMovedToken(const Zelbar::Match::TokenEntity& token);
    void MatchResult(const Zelbar::Match::MatchResultViewEntity& result);
    void OpponentTimeLeft(float timeLeft);
    // The value stream: read NumSpectators() for the current value, then follow this.
    void NumSpectatorsChanged(int numSpectators);

protected:
    void SetNumSpectators(int numSpectators);

    std::string _myId;
    MatchEntity _match;

private:
    int _numSpectators = 0;
};

}  // namespace Zelbar::Match
