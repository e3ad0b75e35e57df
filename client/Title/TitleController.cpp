/*
 * Turns the messages of the bus into the texts, banner and panels of the home view. Start
 * subscribes; the first StartMessage runs Arrive, which builds the view model, publishes the
 * remembered mode and then puts at most one thing before the player: an unfinished match, the
 * tutorial, a warning or the news. Mode changes come back over the bus to SwitchMode. The text
 * getters compute from _mode and the two records at each read, so a change shows only once Changed
 * is emitted.
 */
#include "Title/TitleController.h"

#include <QMetaMethod>

#include "Common/Authenticator.h"
#include "Common/CloudStorageClient.h"
#include "Common/LanguageManager.h"
#include "Common/MatchInProgress/MatchInProgressManager.h"
#include "Common/MessageBus.h"
#include "Common/Player/PlayerManager.h"
#include "Common/Scenes/SceneManager.h"
#include "Common/UserPreferences.h"
#include "Common/Util/Grade.h"
#include "Title/News/NewsMessages.h"
#include "Title/NotAvailableAlert.h"
#include "Title/RecordsMessage.h"
#include "Title/Solo/OpenTutorialMessage.h"
#include "Title/TabMenu/UpdatedPlayerNameMessage.h"
#include "Title/TitleModeMessage.h"
#include "Title/TitleModePreference.h"

namespace Zelbar::Title {

using Common::MessageBus;
using Common::UI::AlertAction;

TitleController::TitleController(QObject* parent) : SceneController(parent) {}

TitleController::~TitleController() = default;

void TitleController::Start() {
    auto& bus = MessageBus::Default();
    _disposables.Add(bus.Subscribe<TitleModeMessage>(
        [this](const TitleModeMessage& message) { SwitchMode(message.Mode); }));
    _disposables.Add(bus.Subscribe<RecordsMessage>([this](const RecordsMessage& message) {
        _standard = message.StandardRecordEntity;
        _variety = message.VarietyRecordEntity;
        SwitchMode(TitleMode::Standard);
        // Needed besides SwitchMode, which returns early when Standard is already shown and emits
        // only ModeSwitching for an animated view; the new records would otherwise stay unseen.
        Q_EMIT Changed();
    }));
    // A dropped connection that came back signed out: the title's data is no longer the
    // player's, so start over once the player has read why.
    _disposables.Add(connect(&Common::Authenticator::Singleton(),
                             &Common::Authenticator::SessionResumeFailed, this, [this] {
                                 if (!_alertPanel) {
                                     return;
                                 }
                                 _alertPanel->SetTitleBodyActions(
                                     qtTrId("Alerts/ErrorTitle"), qtTrId("Alerts/ConnectionFailed"),
                                     AlertAction{qtTrId("Common/OK"), [this] {
                                                     _alertPanel->Hide();
                                                     if (auto* scenes = Scenes()) {
                                                         scenes->LoadScene(
                                                             QStringLiteral("TitleScene"));
                                                     }
                                                 }});
                                 _alertPanel->Show();
                             }));
    _disposables.Add(bus.Subscribe<TabMenu::UpdatedPlayerNameMessage>(
        [this](const TabMenu::UpdatedPlayerNameMessage& message) {
            _playerName = message.UpdatedPlayer.Name;
            Q_EMIT Changed();
        }));
    _disposables.Add(bus.Subscribe<Start::StartMessage>([this](const Start::StartMessage& message) {
        // Only the first StartMessage counts: Arrive fills _viewModel, and a repeat would open the
        // panels and publish the news a second time.
        if (!_viewModel) {
            Arrive(message);
        }
    }));
}

// Subscriptions go first, since their handlers capture this and use _viewModel. Emptying
// _viewModel also reopens the guard in the StartMessage handler, so a later Start can take a new
// arrival.
void TitleController::OnDisable() {
    _disposables.Dispose();
    _viewModel.reset();
}

// The checks go by priority, and each early return drops what follows: an unfinished match skips
// the Clear() below as well as the tutorial, warning, news and banner, and a first run shows the
// tutorial alone.
void TitleController::Arrive(const Start::StartMessage& message) {
    auto& preferences = Common::UserPreferences::Instance();
    _viewModel = std::make_unique<TitleViewModel>(message.PlayerEntity, preferences);
    _playerName = message.PlayerEntity.Name;
    Q_EMIT Changed();
    auto& bus = MessageBus::Default();
    // Goes over the bus rather than straight to SwitchMode, because the tab bar listens for the
    // same message and lights the matching tab.
    bus.Publish(TitleModeMessage{GetLastTitleMode(preferences)});
    if (!message.MatchIdInProgress.isEmpty()) {
        if (_loadingPanel) {
            //% "Returning to the previous match ..."
            _loadingPanel->Show(qtTrId("Title/ReturningPreviousMatch"));
        }
        // The online match screens take the player back from here once they exist.
        ShowNotAvailableAlert(_alertPanel, [this] {
            // Checked again because the panel can be gone by the time the alert calls back; the
            // QPointer is then null.
            if (_loadingPanel) {
                _loadingPanel->Hide();
            }
        });
        return;
    }
    Common::MatchInProgress::MatchInProgressManager::Instance().Clear();
    if (preferences.GetIsFirstOpenApp()) {
        preferences.SetIsFirstOpenApp(false);
        bus.Publish(Solo::OpenTutorialMessage{});
        return;
    }
    if (!message.WarningMessage.isEmpty()) {
        ShowWarningPanel(message.WarningMessage);
        _viewModel->UpdatePlayersKarma(message.PlayerEntity.Karma + 1);
    } else if (_viewModel->NeedShowUpNews(message.Updates)) {
        // NeedShowUpNews compares with this time, so an item dated before now will not open the
        // news again. Updates are asked first; when they open, the notices are not checked.
        preferences.SetLastShowNewsTime(QDateTime::currentDateTime());
        bus.Publish(News::OpenUpdatesMessage{});
    } else if (_viewModel->NeedShowUpNews(message.Notices)) {
        preferences.SetLastShowNewsTime(QDateTime::currentDateTime());
        bus.Publish(News::OpenNoticesMessage{});
    }
    FillBanner(message);
}

// Hands both lists on, empty or not, and makes the banner from the head of the updates alone; it
// relies on the list's order and does no sorting. Without updates an old banner is wiped.
void TitleController::FillBanner(const Start::StartMessage& message) {
    auto& bus = MessageBus::Default();
    bus.Publish(News::UpdatesMessage{message.Updates});
    bus.Publish(News::NoticesMessage{message.Notices});
    if (message.Updates.isEmpty()) {
        _bannerTitle.clear();
        _bannerImage.clear();
        Q_EMIT Changed();
        return;
    }
    const auto& first = message.Updates.first();
    // The image element downloads the picture without holding the title back.
    _bannerImage = first.imagePath.isEmpty()
                       ? QUrl()
                       : Common::CloudStorageClient::GetPublicUri(first.imagePath);
    auto* language = Common::LanguageManager::Instance();
    const auto locale = language ? language->CurrentLocale() : QStringLiteral("en");
    // UTC gives the same day on every device: an item changed at 01:00 on the 2nd in UTC+9 is
    // dated the 1st. The title follows in the current language, or English when there is no
    // language manager.
    _bannerTitle = first.updatedAt.toUTC().toString(QStringLiteral("MM/dd")) + u' ' +
                   News::NewsItemEntity::TextFor(first.title, locale);
    Q_EMIT Changed();
}

void TitleController::ShowWarningPanel(const QString& warningMessage) {
    if (!_alertPanel) {
        return;
    }
    _alertPanel->SetTitleBodyActions(
        //% "About your previous match"
        qtTrId("Title/AbountPreviousMatch"), warningMessage,
        //% "OK"
        AlertAction{qtTrId("Common/OK"), [this] { _alertPanel->Hide(); }});
    _alertPanel->Show();
}

// _mode changes at once but the texts do not: with a listener on ModeSwitching, Changed waits for
// ShowModeTexts(), so a view that connects and never calls it keeps the old mode's texts. None and
// numbers outside the enum are refused, and choosing the mode already shown does nothing.
void TitleController::SwitchMode(TitleMode mode) {
    if (mode != TitleMode::Standard && mode != TitleMode::Variety) {
        qWarning("Invalid Title Mode %d", static_cast<int>(mode));
        return;
    }
    if (mode == _mode) {
        return;
    }
    _mode = mode;
    // With a view that animates the switch the texts change while it is shrunk; without one
    // at once.
    if (isSignalConnected(QMetaMethod::fromSignal(&TitleController::ModeSwitching))) {
        Q_EMIT ModeSwitching();
    } else {
        Q_EMIT Changed();
    }
}

void TitleController::ShowModeTexts() {
    Q_EMIT Changed();
}

const Common::Player::RecordEntity& TitleController::CurrentRecord() const {
    return _mode == TitleMode::Variety ? _variety : _standard;
}

QString TitleController::RuleText() const {
    const auto season = Common::Player::PlayerManager::Instance().CurrentSeason();
    //% "Standard"
    const auto standard = qtTrId("Common/Standard");
    //% "Variety"
    const auto variety = qtTrId("Common/Variety");
    //% "Season"
    return QStringLiteral("%1 %2: %3")
        .arg(qtTrId("Common/Season"))
        .arg(season)
        .arg(_mode == TitleMode::Variety ? variety : standard);
}

QString TitleController::RatingText() const {
    //% "RATING %1"
    return qtTrId("Title/RatingValue").arg(CurrentRecord().rating);
}

QString TitleController::GradeName() const {
    return GradeNameOf(CurrentRecord().gradeId);
}

QString TitleController::GradeNameOf(const QString& gradeId) {
    return Common::Util::Grade::GetGradeName(gradeId);
}

// The space belongs to the translated text: 5 and " win streak" make "5 win streak". A translation
// without it would run into the number.
QString TitleController::StreakText() const {
    //% " win streak"
    return QString::number(CurrentRecord().currentStreak) + qtTrId("Title/Streak");
}

QString TitleController::VersionText() const {
    return QStringLiteral("Version ") + QStringLiteral(ZELBAR_CLIENT_VERSION);
}

void TitleController::TapRule() {
    if (!_alertPanel) {
        return;
    }
    const bool standard = _mode != TitleMode::Variety;
    _alertPanel->SetTitleBodyActions(
        //% "Standard rules"
        standard ? qtTrId("Title/StandardRules")
                 //% "Variety rules"
                 : qtTrId("Title/VarietyRules"),
        //% "Six dice each on a five by six board; bring your dice to the far row."
        standard ? qtTrId("Title/StandardRuleDescriptions")
                 //% "Special dice start on random columns; bring your dice to the far row."
                 : qtTrId("Title/VarietyRuleDescriptions"),
        //% "OK"
        AlertAction{qtTrId("Common/OK"), [this] { _alertPanel->Hide(); }});
    _alertPanel->Show();
}

void TitleController::TapStart() {
    if (_mode != TitleMode::Standard && _mode != TitleMode::Variety) {
        qWarning("Invalid Title Mode");
        return;
    }
    // Stored on the start tap and not in SwitchMode, so merely looking at the other mode does not
    // change the one offered at the next arrival.
    SetLastTitleMode(Common::UserPreferences::Instance(), _mode);
    // Rated matchmaking is the online screens' part; until they exist, say so.
    ShowNotAvailableAlert(_alertPanel, {});
}

}  // namespace Zelbar::Title
