#pragma once

#include <QTimer>
#include <memory>

#include "Match/MatchOperatable.h"
#include "Match/Solo/PolicyAgentHost.h"
#include "Match/Solo/ReadyForSoloMatchController.h"
#include "Match/Solo/SoloMatchModel.h"
#include "Match/Solo/SoloMatchViewModel.h"

namespace Zelbar::Match::Solo {

// The solo match screen: hosts the solo view model inside the match controller, starts the
// computer's first move after the countdown and lets the opponent think on the fixed step.
class SoloMatchController : public MatchOperatable, public SoloRulesReceiver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString saveNotice READ SaveNotice NOTIFY SaveNoticeChanged)
    Q_PROPERTY(int replayState READ ReplayState NOTIFY ReplayStateChanged)

public:
    static constexpr int MatchFoundMilliseconds = 3000;

    explicit SoloMatchController(QObject* parent = nullptr);
    ~SoloMatchController() override;

    void SetSoloRules(const SoloMatchRuleEntity& ruleEntity, int playerRating) override;
    MatchViewModelable& ViewModel() override;
    void ShowResult(bool isRepetition, bool isWin, bool isPerfectGame,
                    const std::optional<QString>& reason) override;

    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

    SoloMatchViewModel* SoloViewModel() const { return _viewModel.get(); }
    const SoloMatchRuleEntity& Rule() const { return _rule; }
    // Said on the result panel when the match could not reach the backend.
    QString SaveNotice() const { return _saveNotice; }
    // Keeps the finished match among the replays: 0 not yet, 1 kept, 2 the store failed.
    Q_INVOKABLE void SaveReplay();
    int ReplayState() const { return _replayState; }

protected:
    bool PausesClockUnderDialogs() const override { return true; }
    bool RunsOpponentClock() const override { return false; }

Q_SIGNALS:
    void SaveNoticeChanged();
    void ReplayStateChanged();

private:
    void OnFirstMatch(const MatchEntity& match);
    void AfterCountDown();
    static QString PlayerName();
    static QString PlayerId();

    SoloMatchRuleEntity _rule;
    int _playerRating = 0;
    std::unique_ptr<PolicyAgentHost> _agent;
    std::unique_ptr<SoloMatchModel> _model;
    std::unique_ptr<SoloMatchViewModel> _viewModel;
    bool _initialized = false;
    bool _disabled = false;
    bool _resultShown = false;
    QTimer _countDownDelay;
    QTimer _afterCountDown;
    QString _saveNotice;
    int _replayState = 0;
};

}  // namespace Zelbar::Match::Solo
