#pragma once

#include <QPointer>
#include <memory>

#include "Common/Scenes/SceneController.h"
#include "Common/Streams/DisposalGroup.h"
#include "Common/UI/AlertPanel.h"
#include "Common/UI/LoadingPanel.h"
#include "Title/Start/ATTManager.h"
#include "Title/Start/StartViewModel.h"

namespace Zelbar::Title::Start {

// The start screen: music, the language font, a fresh backend connection, then sign-in.
class StartController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Zelbar::Common::UI::LoadingPanel* loadingPanel MEMBER _loadingPanel)
    Q_PROPERTY(Zelbar::Common::UI::AlertPanel* alertPanel MEMBER _alertPanel)
    Q_PROPERTY(Stage stage READ GetStage NOTIFY StageChanged)
    Q_PROPERTY(QString playerId READ PlayerId NOTIFY StageChanged)

public:
    // Where the start sequence is; the screen shows a line for each.
    enum class Stage { LoadingFont, PreparingBackend, SigningIn, SignedIn, Error };
    Q_ENUM(Stage)

    explicit StartController(QObject* parent = nullptr);
    ~StartController() override;

    void Start() override;
    void OnDisable() override;

    Stage GetStage() const { return _stage; }
    QString PlayerId() const { return _playerId; }

Q_SIGNALS:
    void StageChanged();

private:
    void SetStage(Stage stage);
    void OnFontLoaded(const QString& family);
    void PrepareBackend();
    void LogIn();
    void ShowFontErrorAlert(const QString& message);
    void ShowErrorAlertPanel(const QString& errorMessage);

    QPointer<Common::UI::LoadingPanel> _loadingPanel;
    QPointer<Common::UI::AlertPanel> _alertPanel;
    std::unique_ptr<ATTManager> _attManager;
    std::unique_ptr<StartViewModel> _viewModel;
    Common::Streams::DisposalGroup _disposables;
    Stage _stage = Stage::LoadingFont;
    QString _playerId;
};

}  // namespace Zelbar::Title::Start
