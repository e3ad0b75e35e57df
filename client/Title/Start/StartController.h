#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

#include "Common/Player/PlayerEntity.h"
#include "Common/Player/RecordEntity.h"
#include "Common/Scenes/SceneController.h"
#include "Common/Streams/DisposalGroup.h"
#include "Common/Streams/StreamGlue.h"
#include "Common/UI/AlertPanel.h"
#include "Common/UI/LoadingPanel.h"
#include "Title/News/NewsItemEntity.h"
#include "Title/PushNotification/PushNotificationManager.h"
#include "Title/Start/ATTManager.h"
#include "Title/Start/StartMessage.h"
#include "Title/Start/StartViewModel.h"

namespace Zelbar::Title::Start {

// The start screen: the language font, a fresh backend connection, the maintenance and version
// checks, sign-in, the title data in parallel and the push permission, then the title screen.
class StartController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Zelbar::Common::UI::LoadingPanel* loadingPanel MEMBER _loadingPanel)
    Q_PROPERTY(Zelbar::Common::UI::AlertPanel* alertPanel MEMBER _alertPanel)
    Q_PROPERTY(Stage stage READ GetStage NOTIFY StageChanged)
    Q_PROPERTY(QString playerId READ PlayerId NOTIFY StageChanged)

public:
    enum class Stage {
        LoadingFont,
        PreparingBackend,
        CheckingMaintenance,
        CheckingVersion,
        SigningIn,
        GatheringTitleData,
        AskingPermission,
        Done,
        Maintenance,
        UpdateRequired,
        Error
    };
    Q_ENUM(Stage)

    explicit StartController(QObject* parent = nullptr);
    ~StartController() override;

    void Start() override;
    void OnDisable() override;

    Stage GetStage() const { return _stage; }
    QString PlayerId() const { return _playerId; }
    // Milliseconds from Start to each stage of this run, for the start-up figures.
    const QList<QPair<Stage, qint64>>& StageTimes() const { return _stageTimes; }

    void MoveToTitle(const StartMessage& startMessage);
    void ShowErrorAlertPanel(const QString& errorMessage);

Q_SIGNALS:
    void StageChanged();

private:
    using TitleData =
        Common::Streams::FirstOfEach<Common::Player::RecordEntity, Common::Player::RecordEntity,
                                     News::NewsItems, News::NewsItems, Common::Player::PlayerEntity,
                                     QString, QString>;

    void SetStage(Stage stage);
    void OnFontLoaded(const QString& family);
    void PrepareBackend();
    void Bind();
    void RunChecks();
    void HandOver(const Common::Player::RecordEntity& standard,
                  const Common::Player::RecordEntity& variety, const News::NewsItems& updates,
                  const News::NewsItems& notices, const Common::Player::PlayerEntity& player,
                  const QString& matchId, const QString& warning);
    void ShowFontErrorAlert(const QString& message);
    // Moves to the stage an alert stands for and clears the loading dice from behind it; false
    // when the layout gave no alert panel.
    bool EnterAlertStage(Stage stage);
    // Closes the alert and shows the loading dice again, for a retry.
    void ResumeLoading();
    void ShowMaintenanceAlert(const QString& until);
    void ShowUpdateAlert(const QString& storeUrl);
    void ShowKeptSignInRefusedAlert();

    QPointer<Common::UI::LoadingPanel> _loadingPanel;
    QPointer<Common::UI::AlertPanel> _alertPanel;
    std::unique_ptr<ATTManager> _attManager;
    std::unique_ptr<StartViewModel> _viewModel;
    std::unique_ptr<TitleData> _titleData;
    std::unique_ptr<PushNotification::PushNotificationManager> _pushNotificationManager;
    Common::Streams::DisposalGroup _disposables;
    Common::Streams::DisposalGroup _runBindings;
    Stage _stage = Stage::LoadingFont;
    QString _playerId;
    QElapsedTimer _clock;
    QList<QPair<Stage, qint64>> _stageTimes;
};

}  // namespace Zelbar::Title::Start
