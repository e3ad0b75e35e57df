#pragma once

#include <QPointer>
#include <QVariantList>
#include <vector>

#include "Match/MatchBaseController.h"
#include "Match/MatchView.h"
#include "Match/Replay/ReplayAnalysisManager.h"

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
    // The engine's value of each position judged so far for the player, in [-1, 1], from the
    // starting position on; the steps after the largest swings; whether it still judges.
    Q_PROPERTY(QVariantList analysisValues READ AnalysisValues NOTIFY analysisChanged)
    Q_PROPERTY(QVariantList swingSteps READ SwingSteps NOTIFY analysisChanged)
    Q_PROPERTY(bool analysisRunning READ AnalysisRunning NOTIFY analysisChanged)
    Q_PROPERTY(bool analysisFailed READ AnalysisFailed NOTIFY analysisChanged)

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

    QVariantList AnalysisValues() const;
    QVariantList SwingSteps() const;
    bool AnalysisRunning() const { return _analysis.IsRunning(); }
    bool AnalysisFailed() const { return _analysisFailed; }
    // The most swings marked, and the least change of value that counts as one.
    static constexpr int MaxSwings = 3;
    static constexpr double MinSwing = 0.25;
    // The steps after the largest changes of value, in step order.
    static std::vector<int> LargestSwings(const std::vector<double>& values);

Q_SIGNALS:
    void Stepped();
    // Lower case for the handlers of the graph (onAnalysisChanged).
    void analysisChanged();
    // One more position judged: the one after `step` moves.
    void analysisValueArrived(int step, double value);

private:
    void FillBoard();
    // The match cannot be shown (not the player's, a token the board lacks): says so and
    // offers the way back to the title.
    void CannotRebuild(const char* why);
    void ShowClock(const MatchRecordEntity& record);
    void SetReason();
    QString GetReasonSubject() const;
    void StartAnalysis();
    void OnJudged(int step, const ReplayAnalysisManager::Judgement& judgement);
    // The engine's move at the current step on the board: its token and destination lit.
    void ShowPreferredMove();

    QPointer<MatchView> _matchView;
    MatchEntity _match;
    std::string _myId;
    int _currentTurn = 0;
    int _maxTurn = 0;
    bool _ready = false;
    QString _reasonText;
    ReplayAnalysisManager _analysis;
    std::vector<double> _values;
    std::vector<ReplayAnalysisManager::Judgement> _judgements;
    std::vector<std::string> _tokenIds;
    bool _analysisFailed = false;
};

}  // namespace Zelbar::Match::Replay
