/*
 * Runs the solo match screen from set-up to result. SetSoloRules must come before Start, which
 * builds the save model, the view model and the agent host, then asks the view model for a match.
 * The new match comes back as a queued signal, and OnFirstMatch sets up the board and chains two
 * timers that end in AfterCountDown, where the computer moves if it goes first. FixedUpdate then
 * drives the opponent until ShowResult or OnDisable ends the screen's work.
 */
#include "Match/Solo/SoloMatchController.h"

#include "Match/Replay/ReplayModel.h"

#include "Common/Analytics.h"
#include "Common/Authenticator.h"
#include "Common/MessageBus.h"
#include "Common/Navigation/Navigation.h"
#include "Common/Player/PlayerManager.h"
#include "Common/UserPreferences.h"
#include "Match/Common/Camera/MatchCameraMessages.h"
#include "Match/MatchResultMessage.h"

namespace Zelbar::Match::Solo {

using Zelbar::Common::Navigation::Navigation;

SoloMatchController::SoloMatchController(QObject* parent) : MatchOperatable(parent) {
    _countDownDelay.setSingleShot(true);
    _afterCountDown.setSingleShot(true);
    connect(&_afterCountDown, &QTimer::timeout, this, &SoloMatchController::AfterCountDown);
}

SoloMatchController::~SoloMatchController() {
    _viewModel.reset();  // stops the opponent before the agent it may be using goes
}

void SoloMatchController::SetSoloRules(const SoloMatchRuleEntity& ruleEntity, int playerRating) {
    _rule = ruleEntity;
    _playerRating = playerRating;
}

// Valid only once Start has created the view model; before that there is nothing to dereference.
MatchViewModelable& SoloMatchController::ViewModel() {
    return *_viewModel;
}

QString SoloMatchController::PlayerId() {
    const auto user = Zelbar::Common::Authenticator::Singleton().CurrentUser();
    // Without a sign-in the match is still played; the backend will not take it.
    return user ? user->UserId : QStringLiteral("local-player");
}

QString SoloMatchController::PlayerName() {
    const auto& player = Zelbar::Common::Player::PlayerManager::Instance().GetPlayerEntity();
    if (player && !player->Name.isEmpty()) {
        return player->Name;
    }
    //% "You"
    return qtTrId("Match/PlayerName");
}

void SoloMatchController::Start() {
    if (_matchView) {
        _matchView->SetHelpVisible(true);
    }
    auto& preferences = Zelbar::Common::UserPreferences::Instance();
    _model = std::make_unique<SoloMatchModel>(preferences);
    // Both save signals are connected before Flush, so news about a match kept from an earlier run
    // is not missed.
    connect(_model.get(), &SoloMatchModel::SaveDelayed, this, [this] {
        //% "The match could not be saved yet. It will be sent when the connection is back."
        _saveNotice = qtTrId("Match/SaveDelayed");
        Q_EMIT SaveNoticeChanged();
    });
    connect(_model.get(), &SoloMatchModel::SaveRefused, this, [this] {
        //% "The match could not be saved."
        _saveNotice = qtTrId("Match/SaveRefused");
        Q_EMIT SaveNoticeChanged();
    });
    _model->Flush();  // matches kept from earlier runs
    _viewModel =
        std::make_unique<SoloMatchViewModel>(PlayerId(), PlayerName(), _playerRating,
                                             preferences.GetCurrentTokenMoveType(), _model.get());
    // Connected before MakeMatch, which raises this signal. Queued delivery lets Start finish
    // before OnFirstMatch builds the board.
    connect(_viewModel.get(), &SoloMatchViewModel::MatchForInitialize, this,
            &SoloMatchController::OnFirstMatch, Qt::QueuedConnection);
    Bind();
    // The difficulty is passed by reference: if a network fails to load, _rule itself changes from
    // Hard to Normal, and both MakeMatch and Rule() see the opponent really played.
    _agent = PolicyAgentHost::ForOpponent(_rule.Difficulty);
    // MakeMatch raises its signal as its last step. If it throws before that, OnFirstMatch is not
    // queued, so no countdown starts and the player sees the error panel.
    try {
        _viewModel->MakeMatch(_rule, _agent ? _agent->Agent() : nullptr,
                              _agent ? _agent->ValueNetwork() : nullptr);
    } catch (const std::exception& error) {
        ShowErrorAlertPanel(QString::fromUtf8(error.what()));
        return;
    }
    if (_rule.IsTutorial) {
        Zelbar::Common::Analytics::LogEvent(QStringLiteral("tutorial_begin"));
    }
}

void SoloMatchController::OnFirstMatch(const MatchEntity& match) {
    if (_initialized) {
        return;  // the board is built once
    }
    _initialized = true;
    InitializeMatch(match);
    ShowMatchFound(match);
    const auto& player = match.players.At(_viewModel->MyId());
    const auto& opponent = match.players.At(_viewModel->GetOpponentId());
    // These values are copied because the lambda runs three seconds later, when the match
    // reference is no longer valid.
    const bool isFirst = player.isFirst;
    const float myTime = player.timeLeft;
    const float opponentTime = opponent.timeLeft;
    _countDownDelay.callOnTimeout(this, [this, isFirst, myTime, opponentTime] {
        CountDownForStartingMatch(isFirst, myTime, opponentTime);
        // StartTime is in seconds and QTimer takes milliseconds. The computer's opening move thus
        // waits 3000 ms plus StartTime after the match is shown.
        _afterCountDown.start(static_cast<int>(StartTime * 1000));
    });
    _countDownDelay.start(MatchFoundMilliseconds);
}

void SoloMatchController::AfterCountDown() {
    if (_rule.IsTutorial) {
        Navigation::Instance().SubmitEvent(Navigation::MatchOpenHelp);
        if (_helpView) {
            _helpView->setVisible(true);
        }
    }
    // This covers the opening move only; after a move by the player, the view model's UpdateToken
    // starts the computer's turn.
    if (!_viewModel->GetIsMyTurn()) {
        _viewModel->BehaveAI();
    }
}

void SoloMatchController::FixedUpdate() {
    if (!_viewModel) {
        return;
    }
    // The opponent asks before the host serves, so a decision requested on this tick can be served
    // on the same tick.
    _viewModel->MakeDecision();
    if (_agent) {
        _agent->Step();
    }
}

void SoloMatchController::ShowResult(bool isRepetition, bool isWin, bool isPerfectGame,
                                     const std::optional<QString>& reason) {
    if (_disabled || _resultShown) {
        // A late result of a screen that is going away, or the view model's echo of a result
        // shown already (a time-up is shown here and then reported by the view model).
        return;
    }
    // Set before anything is published, so a second result raised by a listener is turned away
    // above.
    _resultShown = true;
    StopClocks();
    if (_matchView) {
        _matchView->SetMatchEnded();
    }
    Zelbar::Common::MessageBus::Default().Publish(
        MatchResultMessage{isRepetition, isWin, reason, isPerfectGame});
    Navigation::Instance().SubmitEvent(Navigation::MatchEnded);
    Zelbar::Common::MessageBus::Default().Publish(Common::Camera::EndMatchCameraRotateMessage{});
}

void SoloMatchController::OnDisable() {
    // Set first, so a result arriving during the rest of the shutdown is ignored. Stopping both
    // timers keeps the countdown from starting a computer turn on a closing screen.
    _disabled = true;
    _countDownDelay.stop();
    _afterCountDown.stop();
    MatchOperatable::OnDisable();
    if (_viewModel) {
        _viewModel->ClearSubscriptions();
    }
}

void SoloMatchController::SaveReplay() {
    // State 1 blocks a second copy of the same match in the store. State 2 does not, so calling
    // again after a failure tries once more.
    if (!_viewModel || _replayState == 1) {
        return;
    }
    try {
        Replay::ReplayModel::SaveMatch(_viewModel->Match());
        _replayState = 1;
    } catch (const Replay::ReplayStoreError& error) {
        qCritical("%s", error.what());
        _replayState = 2;
    }
    Q_EMIT ReplayStateChanged();
}

}  // namespace Zelbar::Match::Solo
