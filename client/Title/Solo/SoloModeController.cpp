/*
 * Starts solo matches, either with the rules chosen in the practice panel or with the fixed
 * tutorial rules. Start connects the panel's buttons and listens on the message bus for the
 * player's records and for tutorial requests. Both routes end in StartSoloMatchScene with _rating,
 * which is taken from the RecordsMessage that StartController::HandOver publishes.
 */
#include "Title/Solo/SoloModeController.h"

#include "Common/MessageBus.h"
#include "Common/SoundManager.h"
#include "Title/Solo/OpenTutorialMessage.h"

namespace Zelbar::Title::Solo {

using Zelbar::Match::Solo::SoloMatchRuleEntity;

SoloModeController::SoloModeController(QObject* parent) : ReadyForSoloMatchController(parent) {}

void SoloModeController::Start() {
    // Without a panel there are no buttons to connect, but the bus subscriptions below are still
    // made.
    if (_practiceRulesPanel) {
        _practiceRulesPanel->Initialize();
        _disposables.Add(connect(_practiceRulesPanel, &PracticeRulesPanel::StartClicked, this,
                                 &SoloModeController::StartPractice));
        _disposables.Add(
            connect(_practiceRulesPanel, &PracticeRulesPanel::CancelClicked, this, [this] {
                if (auto* sound = Zelbar::Common::SoundManager::Instance()) {
                    sound->PlaySE(Zelbar::Common::SoundManager::SEType::ClickButton);
                }
                _practiceRulesPanel->Hide();
            }));
    }
    _disposables.Add(Zelbar::Common::MessageBus::Default().Subscribe<RecordsMessage>(
        [this](const RecordsMessage& records) {
            _rating = GetHigherRecord(records).rating;
            _recordsLoaded = true;
        }));
    _disposables.Add(Zelbar::Common::MessageBus::Default().Subscribe<OpenTutorialMessage>(
        [this](const OpenTutorialMessage&) { StartTutorial(); }));
}

void SoloModeController::OnDisable() {
    _disposables.Dispose();
}

const Zelbar::Common::Player::RecordEntity& SoloModeController::GetHigherRecord(
    const RecordsMessage& records) {
    // The result refers into the records passed in, so it must not outlive them; Start copies the
    // rating out at once. With both ratings at 1500 the comparison is false and the standard
    // record is returned.
    return records.VarietyRecordEntity.rating > records.StandardRecordEntity.rating
               ? records.VarietyRecordEntity
               : records.StandardRecordEntity;
}

void SoloModeController::TapPractice() {
    if (!_recordsLoaded) {
        return;
    }
    if (auto* sound = Zelbar::Common::SoundManager::Instance()) {
        sound->PlaySE(Zelbar::Common::SoundManager::SEType::ClickButton);
    }
    if (_practiceRulesPanel) {
        _practiceRulesPanel->Show();
    }
}

void SoloModeController::TapTutorial() {
    if (auto* sound = Zelbar::Common::SoundManager::Instance()) {
        sound->PlaySE(Zelbar::Common::SoundManager::SEType::ClickButton);
    }
    StartTutorial();
}

// Nothing here reads the panel, so the tutorial can start even when no panel is set.
SoloMatchRuleEntity SoloModeController::TutorialRule() {
    SoloMatchRuleEntity rule;
    rule.Type = QStringLiteral("practice");
    rule.BoardType = QStringLiteral("5x6");
    rule.IsFirst = true;
    rule.TimeLimit = 999;
    rule.Difficulty = PracticeRulesPanel::DifficultyEasy;
    rule.IsTutorial = true;
    return rule;
}

SoloMatchRuleEntity SoloModeController::PracticeRule() const {
    SoloMatchRuleEntity rule;
    rule.Type = QStringLiteral("practice");
    // The panel must be set here; StartPractice checks that before it calls. GetTimeLimit and
    // GetDifficulty throw std::invalid_argument for an index they do not know, and the exception
    // passes on to the caller.
    rule.BoardType = _practiceRulesPanel->GetBoardType();
    // An empty optional stands for the "Random" option.
    rule.IsFirst = _practiceRulesPanel->GetIsFirst();
    rule.TimeLimit = _practiceRulesPanel->GetTimeLimit();
    rule.Difficulty = _practiceRulesPanel->GetDifficulty();
    rule.IsTutorial = false;
    return rule;
}

void SoloModeController::StartPractice() {
    if (_practiceRulesPanel) {
        // The choice is stored only when a match is started; cancelling the panel leaves the
        // stored rules as they were.
        _practiceRulesPanel->RememberRules();
        StartSoloMatchScene(_rating, PracticeRule());
    }
}

void SoloModeController::StartTutorial() {
    StartSoloMatchScene(_rating, TutorialRule());
}

}  // namespace Zelbar::Title::Solo
