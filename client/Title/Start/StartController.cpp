#include "Title/Start/StartController.h"

#include <QQmlEngine>

#include "Common/Backend/BackendError.h"
#include "Common/BackendAppConfigurator.h"
#include "Common/LanguageManager.h"
#include "Common/MessageBus.h"
#include "Common/Navigation/Navigation.h"
#include "Common/SoundManager.h"
#include "Title/Start/LanguageFontLoadedMessage.h"

namespace Zelbar::Title::Start {

using Common::UI::AlertAction;

StartController::StartController(QObject* parent) : SceneController(parent) {}

StartController::~StartController() = default;

void StartController::Start() {
    _attManager = std::make_unique<ATTManager>();
    if (auto* sound = Common::SoundManager::Instance()) {
        sound->PlayBGM(Common::SoundManager::BGMType::Title);
    }
    if (_loadingPanel) {
        _loadingPanel->Show(Common::UI::LoadingPanel::DefaultMessage());
    }
    SetStage(Stage::LoadingFont);
    auto* language = Common::LanguageManager::Instance();
    _disposables.Add(connect(language, &Common::LanguageManager::ErrorMessage, this,
                             &StartController::ShowFontErrorAlert));
    _disposables.Add(connect(language, &Common::LanguageManager::LoadedFont, this,
                             &StartController::OnFontLoaded));
    language->LoadCurrentFont(this);
}

void StartController::OnDisable() {
    _disposables.Dispose();
    _viewModel.reset();
}

void StartController::SetStage(Stage stage) {
    _stage = stage;
    Q_EMIT StageChanged();
}

void StartController::OnFontLoaded(const QString& family) {
    if (family.isEmpty()) {
        return;
    }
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
                  _viewModel = std::make_unique<StartViewModel>();
                  connect(_viewModel.get(), &StartViewModel::ErrorMessage, this,
                          &StartController::ShowErrorAlertPanel);
                  connect(_viewModel.get(), &StartViewModel::LoggedIn, this,
                          [this](const QString& playerId) {
                              _playerId = playerId;
                              SetStage(Stage::SignedIn);
                              if (_loadingPanel) {
                                  _loadingPanel->Hide();
                              }
                          });
                  LogIn();
              })
        .onFailed(this, [this](const Common::Backend::BackendError& error) {
            qCritical("Cannot prepare the backend: %s", error.what());
            //% "Connection failed."
            ShowErrorAlertPanel(qtTrId("Alerts/ConnectionFailed"));
        });
}

void StartController::LogIn() {
    SetStage(Stage::SigningIn);
    _viewModel->LogIn();
}

void StartController::ShowFontErrorAlert(const QString& message) {
    if (!_alertPanel) {
        return;
    }
    //% "Error"
    _alertPanel->SetTitleBodyActions(
        qtTrId("Error"), message,
        //% "Retry"
        AlertAction{qtTrId("Common/Retry"), [this] {
                        Common::LanguageManager::Instance()->LoadCurrentFont(this);
                        _alertPanel->Hide();
                    }});
    _alertPanel->Show();
}

void StartController::ShowErrorAlertPanel(const QString& errorMessage) {
    SetStage(Stage::Error);
    if (!_alertPanel) {
        return;
    }
    //% "Error"
    _alertPanel->SetTitleBodyActions(
        qtTrId("Alerts/ErrorTitle"), errorMessage,
        //% "OK"
        AlertAction{qtTrId("Common/OK"), [this] {
                        Common::Navigation::Navigation::Instance().SubmitEvent(
                            Common::Navigation::Navigation::ConnectionFailed);
                        _alertPanel->Hide();
                        // Retry from the step that failed: without a connection, prepare it again.
                        if (_viewModel) {
                            LogIn();
                        } else {
                            PrepareBackend();
                        }
                    }});
    _alertPanel->Show();
}

}  // namespace Zelbar::Title::Start
