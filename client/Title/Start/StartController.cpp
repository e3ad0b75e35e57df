/*
 * Runs the start-up as a chain of asynchronous steps, from the font to the title screen. A loaded
 * font leads to PrepareBackend, which builds the view model, binds its signals and starts the
 * checks. The results collect in _titleData, whose callback HandOver publishes them and goes on to
 * MoveToTitle, directly or after the push permission. Problems set a stage of their own and show
 * an alert whose buttons may resume the chain. _stage is shared by all of this and also decides
 * whether a further error is shown.
 */
#include "Title/Start/StartController.h"

#include <QDesktopServices>
#include <QQmlEngine>

#include "Common/Authenticator.h"
#include "Common/Backend/BackendError.h"
#include "Common/BackendAppConfigurator.h"
#include "Common/LanguageManager.h"
#include "Common/MessageBus.h"
#include "Common/Navigation/Navigation.h"
#include "Common/Player/PlayerManager.h"
#include "Common/SoundManager.h"
#include "Common/UserPreferences.h"
#include "Title/RecordsMessage.h"
#include "Title/Start/LanguageFontLoadedMessage.h"

namespace Zelbar::Title::Start {

using Common::Navigation::Navigation;
using Common::UI::AlertAction;

StartController::StartController(QObject* parent) : SceneController(parent) {}

StartController::~StartController() = default;

void StartController::Start() {
    // The clock has to run before the first SetStage, which reads it; the stage times count from
    // here.
    _clock.start();
    // Loading this screen always starts over, whatever the chart showed before.
    Navigation::Instance().SubmitEvent(Navigation::TitleSceneLoaded);
    _attManager = std::make_unique<ATTManager>();
    if (auto* sound = Common::SoundManager::Instance()) {
        sound->PlayBGM(Common::SoundManager::BGMType::Title);
    }
    if (_loadingPanel) {
        _loadingPanel->Show(Common::UI::LoadingPanel::DefaultMessage());
    }
    SetStage(Stage::LoadingFont);
    auto* language = Common::LanguageManager::Instance();
    // Both signals are connected before the font is requested, so a result that comes at once is
    // not missed.
    _disposables.Add(connect(language, &Common::LanguageManager::ErrorMessage, this,
                             &StartController::ShowFontErrorAlert));
    _disposables.Add(connect(language, &Common::LanguageManager::LoadedFont, this,
                             &StartController::OnFontLoaded));
    language->LoadCurrentFont(this);
}

void StartController::OnDisable() {
    // The handlers in _runBindings use the view model and the title data through raw pointers, so
    // they are dropped before the view model is destroyed.
    _disposables.Dispose();
    _runBindings.Dispose();
    _pushNotificationManager.reset();
    _viewModel.reset();
}

void StartController::SetStage(Stage stage) {
    _stage = stage;
    // Stages are appended and not replaced, so after a retry the list can hold the same stage
    // twice, with Error in between.
    _stageTimes.append({stage, _clock.elapsed()});
    qInfo("Start-up: %s after %lld ms", QMetaEnum::fromType<Stage>().valueToKey(int(stage)),
          static_cast<long long>(_clock.elapsed()));
    Q_EMIT StageChanged();
}

void StartController::OnFontLoaded(const QString& family) {
    // An empty family does not move the start-up on; the stage stays as it is.
    if (family.isEmpty()) {
        return;
    }
    // The texts already on screen are translated again. qmlEngine gives null for an object that
    // was not created by a QML engine.
    if (auto* engine = qmlEngine(this)) {
        engine->retranslate();
    }
    Common::MessageBus::Default().Publish(LanguageFontLoadedMessage{});
    // Tracking consent is never needed on this platform (NeedATTRequest answers false).
    PrepareBackend();
}

void StartController::PrepareBackend() {
    SetStage(Stage::PreparingBackend);
    Common::BackendAppConfigurator::Instance()
        ->Reset()
        .then(this,
              [this](bool) {
                  // The view model exists only once the backend has been reset. While it is null,
                  // the OK button of the error alert goes back to PrepareBackend instead of to the
                  // checks.
                  _viewModel =
                      std::make_unique<StartViewModel>(QStringLiteral(ZELBAR_CLIENT_VERSION));
                  // Binding has to come before the checks, or signals sent early in the sequence
                  // would reach nobody.
                  Bind();
                  RunChecks();
              })
        .onFailed(this, [this](const Common::Backend::BackendError& error) {
            qCritical("Cannot prepare the backend: %s", error.what());
            //% "Connection failed."
            ShowErrorAlertPanel(qtTrId("Alerts/ConnectionFailed"));
        });
}

void StartController::Bind() {
    auto* model = _viewModel.get();
    auto& players = Common::Player::PlayerManager::Instance();
    // The callback receives the seven values together and passes them to HandOver in slot order.
    // The number in each Set below is therefore the position of a HandOver parameter: 0 is the
    // standard record, 4 the player, 6 the warning. Slots 0 and 1 share a type, as do 2 and 3, and
    // 5 and 6, so swapping such a pair would still compile and mix up the data.
    _titleData =
        std::make_unique<TitleData>([this](const auto&... values) { HandOver(values...); });
    auto* data = _titleData.get();
    // Handlers of an earlier run hold a raw pointer to the TitleData that was just replaced. They
    // have to go before another signal can arrive.
    _runBindings.Dispose();
    _runBindings.Add(
        connect(model, &StartViewModel::ErrorMessage, this, &StartController::ShowErrorAlertPanel));
    _runBindings.Add(connect(model, &StartViewModel::MaintenanceUntil, this,
                             &StartController::ShowMaintenanceAlert));
    _runBindings.Add(
        connect(model, &StartViewModel::StoreUrlString, this, &StartController::ShowUpdateAlert));
    _runBindings.Add(connect(model, &StartViewModel::KeptSignInRefused, this,
                             &StartController::ShowKeptSignInRefusedAlert));
    // A failed profile or record lookup would otherwise leave the title data incomplete.
    _runBindings.Add(connect(&players, &Common::Player::PlayerManager::ErrorMessage, this,
                             &StartController::ShowErrorAlertPanel));
    _runBindings.Add(connect(&players, &Common::Player::PlayerManager::StandardRecordSubject, this,
                             [data](const auto& record) { data->Set<0>(record); }));
    _runBindings.Add(connect(&players, &Common::Player::PlayerManager::VarietyRecordSubject, this,
                             [data](const auto& record) { data->Set<1>(record); }));
    _runBindings.Add(connect(model, &StartViewModel::Updates, this,
                             [data](const auto& items) { data->Set<2>(items); }));
    _runBindings.Add(connect(model, &StartViewModel::Notices, this,
                             [data](const auto& items) { data->Set<3>(items); }));
    _runBindings.Add(connect(&players, &Common::Player::PlayerManager::PlayerSubject, this,
                             [data](const auto& player) { data->Set<4>(player); }));
    _runBindings.Add(connect(model, &StartViewModel::MatchIdInProgress, this,
                             [data](const QString& id) { data->Set<5>(id); }));
    _runBindings.Add(connect(model, &StartViewModel::WarningMessage, this,
                             [data](const QString& text) { data->Set<6>(text); }));
    // Each step shows where the sequence is.
    _runBindings.Add(
        connect(model, &StartViewModel::StepStarted, this, [this](StartViewModel::Step step) {
            // Besides showing progress, a new stage takes _stage out of Error after a retry.
            // ShowErrorAlertPanel stays silent until that happens.
            switch (step) {
                case StartViewModel::Step::CheckingMaintenance:
                    return SetStage(Stage::CheckingMaintenance);
                case StartViewModel::Step::CheckingVersion:
                    return SetStage(Stage::CheckingVersion);
                case StartViewModel::Step::SigningIn:
                    return SetStage(Stage::SigningIn);
                case StartViewModel::Step::GatheringTitleData:
                    return SetStage(Stage::GatheringTitleData);
            }
        }));
}

void StartController::RunChecks() {
    // A retry comes in here without a new Bind, so it goes on with the same view model,
    // connections and title data.
    _viewModel->CheckUnderMaintenance();
}

void StartController::HandOver(const Common::Player::RecordEntity& standard,
                               const Common::Player::RecordEntity& variety,
                               const News::NewsItems& updates, const News::NewsItems& notices,
                               const Common::Player::PlayerEntity& player, const QString& matchId,
                               const QString& warning) {
    auto& bus = Common::MessageBus::Default();
    // The player and the records go out ahead of the StartMessage, so SoloModeController has its
    // rating before the title's own subscribers, such as SocialMediaController, react to the
    // start.
    bus.Publish(player);
    bus.Publish(RecordsMessage{standard, variety});
    StartMessage message{player, updates, notices, matchId, warning};
    // The playerId property has no signal of its own and relies on StageChanged. The value is set
    // here because both ways out of this method call SetStage afterwards.
    _playerId = player.Id;
    auto* language = Common::LanguageManager::Instance();
    _pushNotificationManager = std::make_unique<PushNotification::PushNotificationManager>(
        player.Id, Common::UserPreferences::Instance(),
        language ? language->CurrentLanguage().locale : QString());
    // With a device entity already present there is nothing to ask, and the AskingPermission stage
    // is skipped.
    if (_pushNotificationManager->HasDeviceEntity()) {
        MoveToTitle(message);
        return;
    }
    SetStage(Stage::AskingPermission);
    // The wait is set up before the opt-in is requested, so an immediate answer is not lost. The
    // message is captured by copy because the local one is gone when the answer comes later.
    Common::Streams::First(_pushNotificationManager.get(),
                           &PushNotification::PushNotificationManager::IsFinished, this,
                           [this, message](bool finished) {
                               if (finished) {
                                   MoveToTitle(message);
                               }
                           });
    _pushNotificationManager->OptInPushNotification();
}

void StartController::MoveToTitle(const StartMessage& startMessage) {
    if (_loadingPanel) {
        _loadingPanel->Hide();
    }
    // From Done on, ShowErrorAlertPanel ignores errors, so a late failure does not put an alert
    // over the title.
    SetStage(Stage::Done);
    // The chart takes events in order: the title must be shown before the arrival's own
    // events (the news opening) reach it.
    Navigation::Instance().SubmitEvent(Navigation::CompleteLoading);
    Common::MessageBus::Default().Publish(startMessage);
}

void StartController::ShowFontErrorAlert(const QString& message) {
    // This alert does not go through EnterAlertStage: the stage stays LoadingFont and the loading
    // panel is left alone.
    if (!_alertPanel) {
        return;
    }
    _alertPanel->SetTitleBodyActions(
        //% "Error"
        qtTrId("Error"), message,
        //% "Retry"
        AlertAction{qtTrId("Common/Retry"), [this] {
                        Common::LanguageManager::Instance()->LoadCurrentFont(this);
                        _alertPanel->Hide();
                    }});
    _alertPanel->Show();
}

void StartController::ShowErrorAlertPanel(const QString& errorMessage) {
    if (_stage == Stage::Error || _stage == Stage::Done) {
        return;  // one alert for the parallel failures of one attempt
    }
    // The stage becomes Error even when there is no panel to show the message on.
    if (!EnterAlertStage(Stage::Error)) {
        return;
    }
    _alertPanel->SetTitleBodyActions(
        //% "Error"
        qtTrId("Alerts/ErrorTitle"), errorMessage,
        //% "OK"
        AlertAction{qtTrId("Common/OK"), [this] {
                        Navigation::Instance().SubmitEvent(Navigation::ConnectionFailed);
                        // The old alert is closed before the new attempt begins. In the opposite
                        // order, an alert raised at once by that attempt would be hidden again.
                        ResumeLoading();
                        // Without a connection, prepare it again; otherwise start at the checks.
                        if (_viewModel) {
                            RunChecks();
                        } else {
                            PrepareBackend();
                        }
                    }});
    _alertPanel->Show();
}

bool StartController::EnterAlertStage(Stage stage) {
    // The stage is set before the panel is tested, so StageChanged and the stage times report the
    // problem in either case. A true result tells the caller that _alertPanel can be used.
    SetStage(stage);
    if (_loadingPanel) {
        _loadingPanel->HideBehindAlert();
    }
    return _alertPanel != nullptr;
}

void StartController::ResumeLoading() {
    // There is no null test here, since the calls come from the buttons of an alert that was shown
    // on this very panel.
    _alertPanel->Hide();
    if (_loadingPanel) {
        _loadingPanel->Show(Common::UI::LoadingPanel::DefaultMessage());
    }
}

void StartController::ShowMaintenanceAlert(const QString& until) {
    if (!EnterAlertStage(Stage::Maintenance)) {
        return;
    }
    _alertPanel->SetTitleBodyActions(
        //% "Under maintenance"
        qtTrId("Alerts/UnderMaintenanceTitle"),
        //% "The game is under maintenance until "
        until.isEmpty() ? qtTrId("Alerts/UnderMaintenanceNoEnd")
                        : qtTrId("Alerts/UnderMaintenanceDescription") + until,
        //% "Wait"
        AlertAction{qtTrId("Alerts/Wait"), [] {}});
    _alertPanel->Show();
}

void StartController::ShowUpdateAlert(const QString& storeUrl) {
    if (!EnterAlertStage(Stage::UpdateRequired)) {
        return;
    }
    // The button only opens the store page. It neither closes the alert nor resumes the checks, so
    // the stage stays UpdateRequired. The address is captured by copy because the action runs
    // after this method has returned.
    _alertPanel->SetTitleBodyActions(
        //% "Update required"
        qtTrId("Alerts/NeedUpdateTitle"),
        //% "A new version is available. Please update the game."
        qtTrId("Alerts/NeedUpdateBody"),
        //% "OK"
        AlertAction{qtTrId("Common/OK"),
                    [storeUrl] { QDesktopServices::openUrl(QUrl(storeUrl)); }});
    _alertPanel->Show();
}

void StartController::ShowKeptSignInRefusedAlert() {
    // Using the Error stage keeps ShowErrorAlertPanel from replacing this choice with its plain
    // message if another error follows.
    if (!EnterAlertStage(Stage::Error)) {
        return;
    }
    _alertPanel->SetTitleBodyActions(
        //% "Sign-in failed"
        qtTrId("Alerts/KeptSignInRefusedTitle"),
        //% "Your player could not be signed in. Retry, or start as a new player (your current "
        //% "progress is then lost)."
        qtTrId("Alerts/KeptSignInRefusedBody"),
        //% "Retry"
        AlertAction{qtTrId("Common/Retry"),
                    [this] {
                        // Retrying leaves the kept sign-in untouched; only the other button calls
                        // StartAfresh.
                        ResumeLoading();
                        RunChecks();
                    }},
        //% "New player"
        AlertAction{qtTrId("Alerts/StartAsNewPlayer"), [this] {
                        ResumeLoading();
                        // This has to come before RunChecks, because signing in is one of the
                        // steps of that sequence.
                        Common::Authenticator::Singleton().StartAfresh();
                        RunChecks();
                    }});
    _alertPanel->Show();
}

}  // namespace Zelbar::Title::Start
