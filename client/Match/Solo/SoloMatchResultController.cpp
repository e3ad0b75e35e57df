/*
 * Shows the result of a solo match and leads on from it. Start connects the view's clicks and
 * subscribes to the match result; the first result fills the panel, plays the sound, updates the
 * win count and starts a timer that reveals the buttons. Title and again then load the next
 * screen, unless the store-review prompt is due. The rules from SetSoloRules are kept so that the
 * match can be repeated.
 */
#include "Match/Solo/SoloMatchResultController.h"

#include "Common/Analytics.h"
#include "Common/MessageBus.h"
#include "Common/Scenes/SceneManager.h"

namespace Zelbar::Match::Solo {

SoloMatchResultController::SoloMatchResultController(QObject* parent)
    : ResultBaseController(parent) {
    _revealTimer.setSingleShot(true);
    connect(&_revealTimer, &QTimer::timeout, this, &SoloMatchResultController::ShowAllContents);
}

void SoloMatchResultController::SetSoloRules(const SoloMatchRuleEntity& ruleEntity,
                                             int playerRating) {
    _rule = ruleEntity;
    _playerRating = playerRating;
}

void SoloMatchResultController::Start() {
    // Creates the review manager, which must exist before a result arrives or the win would not be
    // counted.
    ResultBaseController::Start();
    if (_resultView) {
        _disposables.Add(connect(_resultView, &Result::ResultBaseView::ShareClicked, this,
                                 &SoloMatchResultController::Share));
        _disposables.Add(connect(_resultView, &Result::ResultBaseView::TitleClicked, this,
                                 &SoloMatchResultController::TapTitle));
        _disposables.Add(connect(_resultView, &Result::ResultBaseView::AgainClicked, this,
                                 &SoloMatchResultController::TapAgain));
    }
    // The handler captures this, so the subscription has to end before the controller does;
    // OnDisable disposes of it.
    _disposables.Add(Zelbar::Common::MessageBus::Default().Subscribe<MatchResultMessage>(
        [this](const MatchResultMessage& message) { OnResult(message); }));
}

void SoloMatchResultController::OnDisable() {
    // Keeps the buttons from being revealed after the screen is disabled.
    _revealTimer.stop();
    _disposables.Dispose();
}

void SoloMatchResultController::OnResult(const MatchResultMessage& message) {
    if (_hasResult) {
        return;  // the controller's own win arrives first; the view model's copy is ignored
    }
    // Set before the work below, so a second message cannot count the win or log the tutorial
    // twice.
    _hasResult = true;
    if (_rule.IsTutorial) {
        Zelbar::Common::Analytics::LogEvent(QStringLiteral("tutorial_complete"));
    }
    if (_resultView) {
        _resultView->Initialize(message);
    }
    PlaySound(message);
    UpdateStoreReviewEntity(message);
    // The buttons stay hidden until this runs out, so the result is seen before the player can
    // leave.
    _revealTimer.start(RevealMilliseconds);
}

void SoloMatchResultController::ShowAllContents() {
    if (_resultView) {
        _resultView->ShowButtons(true);
    }
}

void SoloMatchResultController::TapTitle() {
    // A tap that opens the prompt does nothing else; the title loads on a later tap, once
    // ShouldShowPopUp is false. TapAgain works the same way.
    if (_storeReviewManager && _storeReviewManager->ShouldShowPopUp()) {
        ShowStoreReviewAlert();
        return;
    }
    if (auto* scenes = Scenes()) {
        scenes->LoadScene(QStringLiteral("TitleScene"));
    }
}

void SoloMatchResultController::TapAgain() {
    if (_storeReviewManager && _storeReviewManager->ShouldShowPopUp()) {
        ShowStoreReviewAlert();
        return;
    }
    Again();
}

void SoloMatchResultController::Again() {
    _rule.IsTutorial = false;  // a replayed tutorial is an ordinary practice match
    if (auto* scenes = Scenes()) {
        // Goes through the same hand-over as the first start, so the new screen's controllers
        // receive the changed rules and the unchanged rating.
        ReadyForSoloMatchController::LoadSoloMatchScene(*scenes, _playerRating, _rule);
    }
}

}  // namespace Zelbar::Match::Solo
