#pragma once

#include <QPointer>

#include "Match/MatchBaseController.h"
#include "Match/MatchView.h"

namespace Zelbar::Match::Replay {

// The replay screen: the match's starting position on the board, then its moves one by one,
// forwards and backwards, in each token's movement style.
class ReplayController : public MatchBaseController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Zelbar::Match::MatchView* matchView MEMBER _matchView)
    Q_PROPERTY(QString turnText READ TurnText NOTIFY Stepped)
    Q_PROPERTY(QString reasonText READ ReasonText NOTIFY Stepped)
    Q_PROPERTY(int currentTurn READ CurrentTurn NOTIFY Stepped)
    Q_PROPERTY(int maxTurn READ MaxTurn NOTIFY Stepped)
    Q_PROPERTY(bool ready READ Ready NOTIFY Stepped)

public:
    using MatchBaseController::MatchBaseController;

    // Called by the hand-over before the screen starts.
    void SetEssentialData(const MatchEntity& matchEntity, const std::string& myId);
    void Start() override;

    Q_INVOKABLE void Next();
    Q_INVOKABLE void Back();
    // The back button of the HUD: asks before going to the title.
    Q_INVOKABLE void TapBackToTitle();

    // The starting position of a finished match: every moved token where it stood before its
    // first move.
    static void RewindTokens(MatchEntity& match);

    const MatchEntity& Match() const { return _match; }
    int CurrentTurn() const { return _currentTurn; }
    int MaxTurn() const { return _maxTurn; }
    bool Ready() const { return _ready; }
    QString TurnText() const { return QStringLiteral("%1/%2").arg(_currentTurn).arg(_maxTurn); }
    QString ReasonText() const { return _reasonText; }

Q_SIGNALS:
    void Stepped();

private:
    void FillBoard();
    // The match cannot be shown (not the player's, a token the board lacks): says so and
    // offers the way back to the title.
    void CannotRebuild(const char* why);
    void ShowClock(const MatchRecordEntity& record);
    void SetReason();
    QString GetReasonSubject() const;

    QPointer<MatchView> _matchView;
    MatchEntity _match;
    std::string _myId;
    int _currentTurn = 0;
    int _maxTurn = 0;
    bool _ready = false;
    QString _reasonText;
};

}  // namespace Zelbar::Match::Replay
