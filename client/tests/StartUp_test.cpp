#include <QtQml/qqmlextensionplugin.h>
#include <QFile>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "App/ClientApplication.h"
#include "BackendProcess.h"
#include "Common/Authenticator.h"
#include "Common/Navigation/Navigation.h"
#include "Common/Player/PlayerManager.h"
#include "Title/Start/StartController.h"
#include "Title/Start/StartViewModel.h"
#include "UiDriver.h"
#include "UiLaunch.h"

// Pulls the statically linked QML plugin into this program, so that the window's QML module can be
// found when the client loads it.
Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

using Zelbar::App::ClientApplication;
using Zelbar::Common::Navigation::Navigation;
using Zelbar::Tests::BackendProcess;
using Zelbar::Tests::UiDriver;
using Zelbar::Title::Start::StartController;
using Step = std::function<bool(BackendProcess&, const QString& playerId)>;
// Lets QTest keep the functions in a data column and hand them back through QFETCH.
Q_DECLARE_METATYPE(Step)

// The start-up chain of the real window against a real backend, with each failure on the way.
class StartUpTest : public QObject {
    Q_OBJECT

    BackendProcess _backend;
    // One profile for the whole class, so a later launch finds the sign-in an earlier one kept.
    QTemporaryDir _profile;
    // Set by the first launch test; the failure cases and the sign-in test compare against it.
    QString _playerId;

    // One started client with what the tests need to watch it. The controller is borrowed from the
    // client's own object tree. Members are destroyed in reverse, so the driver goes before the
    // client whose window it was given.
    struct Run {
        std::unique_ptr<ClientApplication> client;
        StartController* controller = nullptr;
        std::unique_ptr<UiDriver> ui;
        // Reads the stage as text, so the data rows can name the stage they expect.
        QString Stage() const { return controller->property("stage").toString(); }
    };

    // Expects the start scene to be the current root as soon as the client is started, and finds
    // the controller there by type and object name. A helper that returns a value cannot use
    // QVERIFY, hence the fatal exit when no window came up.
    Run Launch(const QUrl& url) {
        Run run;
        run.client = Zelbar::Tests::StartClient({url, _profile.path()});
        if (!run.client) {
            qFatal("the window did not start");
        }
        run.controller = run.client->Scenes()->CurrentRoot()->findChild<StartController*>(
            QStringLiteral("StartController"));
        run.ui = std::make_unique<UiDriver>(run.client->Window());
        return run;
    }
    Run Launch() { return Launch(_backend.Url()); }

    // Checks the stage while events are processed. A stage that is entered and left between two
    // checks goes unseen, so the callers name stages at which the chain rests. On a timeout the
    // warning tells which stage it was in instead.
    static bool WaitForStage(const Run& run, const QString& stage, int timeoutMs = 20000) {
        const bool reached = QTest::qWaitFor([&] { return run.Stage() == stage; }, timeoutMs);
        if (!reached) {
            qWarning("Stage %s instead of %s", qPrintable(run.Stage()), qPrintable(stage));
        }
        return reached;
    }

    // Waits for the title and the right button together, because callers go on to tap that button.
    static bool WaitForAlert(const Run& run, const QString& title) {
        return QTest::qWaitFor(
            [&] {
                return run.ui->TextOf(QStringLiteral("alertTitle")) == title &&
                       run.ui->FindShown(QStringLiteral("alertRightButton")) != nullptr;
            },
            10000);
    }

private Q_SLOTS:
    // Skipping or failing here keeps the test functions from running. The profile and the identity
    // must be in place before the first launch.
    void initTestCase() {
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        // Not the first launch: that one opens the tutorial instead of staying on the title.
        QVERIFY(Zelbar::Tests::WriteReturningProfile(_profile.path()));
        // A fresh store that nobody seeded: the backend's own defaults must serve the client.
        QVERIFY(_backend.Start());
        ClientApplication::ConfigureIdentity();
    }

    // The remote parameters come before the sign-in: a new install under maintenance waits
    // without an account of its own. First, while no case has signed in yet.
    void aNewInstallUnderMaintenanceMakesNoAccount() {
        // The profile holds no kept sign-in yet: a new install.
        QVERIFY(!QFile::exists(_profile.filePath(QStringLiteral("auth-token"))));
        QVERIFY(_backend.SetConfig(QStringLiteral("maintenance"),
                                   QStringLiteral("{\"IsUnderMaintenance\":true,\"Until\":0}")));
        {
            auto run = Launch();
            QVERIFY(WaitForStage(run, QStringLiteral("Maintenance")));
            QVERIFY(WaitForAlert(run, qtTrId("Alerts/UnderMaintenanceTitle")));
            run.ui->Screenshot(QStringLiteral("start-new-install-under-maintenance.png"));
            QVERIFY(Zelbar::Common::Authenticator::Singleton().GetUserId().isEmpty());
            QVERIFY(!QFile::exists(_profile.filePath(QStringLiteral("auth-token"))));
        }
        QVERIFY(_backend.SetConfig(QStringLiteral("maintenance"),
                                   QStringLiteral("{\"IsUnderMaintenance\":false,\"Until\":0}")));
    }

    void reachesTheTitleWithTheProfileAndRecords() {
        auto run = Launch();
        QVERIFY(Zelbar::Tests::WaitForTitle(*run.client));
        QTRY_COMPARE(Navigation::Instance().ActiveState(), QStringLiteral("Home"));
        _playerId = run.controller->PlayerId();
        QVERIFY(!_playerId.isEmpty());
        QTest::qWait(400);
        run.ui->Screenshot(QStringLiteral("title.png"));
        QTRY_COMPARE(run.ui->TextOf(QStringLiteral("playerName")), QStringLiteral("Player"));
        QCOMPARE(run.ui->TextOf(QStringLiteral("ratingText")), qtTrId("Title/RatingValue").arg(0));
        QCOMPARE(run.ui->TextOf(QStringLiteral("ruleText")), QStringLiteral("Season 4: Standard"));
        for (const auto& [stage, ms] : run.controller->StageTimes()) {
            qInfo("start-up figure: %s at %lld ms",
                  QMetaEnum::fromType<StartController::Stage>().valueToKey(int(stage)),
                  static_cast<long long>(ms));
        }
    }

    // Each row pairs a fault with its repair and names the stage and alert expected in between.
    // Both steps are functions of the backend and the player's id, as the id is not a constant but
    // known from the first launch.
    void aFailureShowsItsAlertAndTheChainRecovers_data() {
        QTest::addColumn<Step>("inject");
        QTest::addColumn<Step>("repair");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("alertTitle");
        QTest::addColumn<bool>("okRetries");  // otherwise the alert stays; a new start recovers
        // Captures key and value by copy, because the step runs after this function has returned.
        const auto config = [](const QString& key, const QString& value) {
            return Step([key, value](BackendProcess& b, const QString&) {
                return b.SetConfig(key, value);
            });
        };
        // For "variety" this gives recordSeasons/4/recordTypes/variety/records. Season 4 is right
        // as long as these rows run before the test that closes the season.
        const auto recordPath = [](const QString& type) {
            return QStringLiteral("recordSeasons/4/recordTypes/%1/records").arg(type);
        };
        QTest::newRow("backend down")
            << Step([](BackendProcess& b, const QString&) { return b.Stop(), true; })
            << Step([](BackendProcess& b, const QString&) { return b.Restart(); })
            << QStringLiteral("Error") << QStringLiteral("Error") << true;
        QTest::newRow("under maintenance")
            << config(QStringLiteral("maintenance"),
                      QStringLiteral("{\"IsUnderMaintenance\":true,\"Until\":0}"))
            << config(QStringLiteral("maintenance"),
                      QStringLiteral("{\"IsUnderMaintenance\":false,\"Until\":0}"))
            << QStringLiteral("Maintenance") << QStringLiteral("Under Maintenance") << false;
        // The fault asks for 99.0, far above the client's own version. The repair sets 0.1.0,
        // which must not exceed that version, or the title would never be reached.
        QTest::newRow("version below the latest")
            << config(QStringLiteral("app_version"),
                      QStringLiteral(
                          "{\"LatestVersion\":\"99.0\",\"StoreUrl\":\"https://zelbar.example/\"}"))
            << config(QStringLiteral("app_version"),
                      QStringLiteral(
                          "{\"LatestVersion\":\"0.1.0\",\"StoreUrl\":\"https://zelbar.example/\"}"))
            << QStringLiteral("UpdateRequired") << QStringLiteral("Update Required") << false;
        // The record is stored under the player's own id, so the start-up of this player meets it.
        // Deleting it is the whole repair: the chain then reaches the title as it did before.
        QTest::newRow("unreadable season record") << Step([recordPath](BackendProcess& b,
                                                                       const QString& id) {
            return b
                .Admin({QStringLiteral("put-document"), recordPath(QStringLiteral("variety")), id,
                        QStringLiteral("{\"playerId\":5,\"gradeId\":7}")})
                .has_value();
        }) << Step([recordPath](BackendProcess& b, const QString& id) {
            return b
                .Admin(
                    {QStringLiteral("delete-document"), recordPath(QStringLiteral("variety")), id})
                .has_value();
        }) << QStringLiteral("Error") << QStringLiteral("Error")
                                                  << true;
    }
    // Injects the fault, launches, and expects the stage and its alert. After the repair, the rows
    // marked for retry go on in the same window, while the others need a new start.
    void aFailureShowsItsAlertAndTheChainRecovers() {
        QFETCH(Step, inject);
        QFETCH(Step, repair);
        QFETCH(QString, stage);
        QFETCH(QString, alertTitle);
        QFETCH(bool, okRetries);
        // Without the first test's id the record row would have no document to write to.
        QVERIFY(!_playerId.isEmpty());
        QVERIFY(inject(_backend, _playerId));
        bool repaired = false;
        // A failed check must not leave the fault for the cases after it.
        const auto repairAnyway = qScopeGuard([&] {
            if (!repaired) {
                repair(_backend, _playerId);
            }
        });
        auto run = Launch();
        QVERIFY(WaitForStage(run, stage));
        QVERIFY(WaitForAlert(run, alertTitle));
        // Nothing of the loading panel shows through the alert.
        QVERIFY(run.ui->FindShown(QStringLiteral("loadingMessage")) == nullptr);
        QTest::qWait(300);
        run.ui->Screenshot(
            QStringLiteral("start-%1.png")
                .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
        // Set before the repair is tried, so the guard does not run it a second time if this check
        // fails.
        repaired = true;
        QVERIFY(repair(_backend, _playerId));
        if (okRetries) {
            QVERIFY(run.ui->Tap(QStringLiteral("alertRightButton")));
            QVERIFY(Zelbar::Tests::WaitForTitle(*run.client));
            // A retry must carry on as the same player, not sign in as a new one.
            QCOMPARE(run.controller->PlayerId(), _playerId);
            return;
        }
        QVERIFY(run.ui->Tap(QStringLiteral("alertRightButton")));
        QTest::qWait(200);
        QCOMPARE(run.Stage(), stage);  // the alert stays: nothing to retry until it is over
        // Ends the first client before another one opens the same profile. The controller and
        // driver of this run must not be used from here on.
        run.client.reset();
        auto again = Launch();
        QVERIFY(Zelbar::Tests::WaitForTitle(*again.client));
    }

    void theMaintenanceEndIsShownInLocalTime() {
        // Without an end the notice says no time (not the start of 1970).
        QVERIFY(Zelbar::Title::Start::StartViewModel::FormatMaintenanceEnd(0).isEmpty());
        QVERIFY(_backend.SetConfig(QStringLiteral("maintenance"),
                                   QStringLiteral("{\"IsUnderMaintenance\":true}")));
        {
            auto run = Launch();
            QVERIFY(WaitForStage(run, QStringLiteral("Maintenance")));
            QTRY_COMPARE(run.ui->TextOf(QStringLiteral("alertBody")),
                         qtTrId("Alerts/UnderMaintenanceNoEnd"));
        }
        QVERIFY(_backend.SetConfig(
            QStringLiteral("maintenance"),
            QStringLiteral("{\"IsUnderMaintenance\":true,\"Until\":1700000000}")));
        auto run = Launch();
        QVERIFY(WaitForStage(run, QStringLiteral("Maintenance")));
        QTRY_VERIFY(run.ui->TextOf(QStringLiteral("alertBody"))
                        .endsWith(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)
                                      .toLocalTime()
                                      .toString(QStringLiteral("yyyy/MM/dd HH:mm"))));
        QVERIFY(_backend.SetConfig(QStringLiteral("maintenance"),
                                   QStringLiteral("{\"IsUnderMaintenance\":false,\"Until\":0}")));
    }

    void aServerThatNeverAnswersEndsInTheErrorAlert() {
        // Listens but never takes up or answers a connection, so the client can connect and then
        // waits for a reply in vain. The system picks a free port.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        auto run = Launch(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(silent.serverPort())));
        // The connection's set-up has the requests' time limit of 15 s.
        QVERIFY(WaitForStage(run, QStringLiteral("Error"), 40000));
        QVERIFY(WaitForAlert(run, QStringLiteral("Error")));
    }

    void theSeasonIsTheBackendsCurrentOne() {
        // Moves the backend from season 4 to 5 and is not undone, so tests that count on season 4
        // must come before this one.
        QVERIFY(_backend.Admin({QStringLiteral("close-season")}).has_value());
        auto run = Launch();
        QVERIFY(Zelbar::Tests::WaitForTitle(*run.client));
        QCOMPARE(Zelbar::Common::Player::PlayerManager::Instance().CurrentSeason(), 5);
        QTRY_COMPARE(run.ui->TextOf(QStringLiteral("ruleText")),
                     QStringLiteral("Season 5: Standard"));
    }

    void aRefusedKeptSignInAsksBeforeStartingAfresh() {
        // Overwrites the sign-in that earlier launches kept in the shared profile with one the
        // backend refuses.
        QFile token(_profile.filePath(QStringLiteral("auth-token")));
        QVERIFY(token.open(QIODevice::WriteOnly | QIODevice::Truncate));
        token.write("not-a-refresh-token");
        token.close();
        auto run = Launch();
        QVERIFY(WaitForAlert(run, QStringLiteral("Sign-in failed")));
        // Retrying asks again and keeps the player's kept sign-in as it was.
        QVERIFY(run.ui->Tap(QStringLiteral("alertRightButton")));
        // The old Error stage has to be left first; otherwise the next wait would succeed at once
        // on the failure before the tap.
        QTRY_VERIFY(run.Stage() != u"Error");
        QVERIFY(WaitForStage(run, QStringLiteral("Error")));
        QVERIFY(WaitForAlert(run, QStringLiteral("Sign-in failed")));
        QVERIFY(token.open(QIODevice::ReadOnly));
        // The failed attempts must not overwrite the kept sign-in, because the player has not yet
        // agreed to give it up.
        QCOMPARE(token.readAll(), QByteArray("not-a-refresh-token"));
        token.close();
        QVERIFY(run.ui->Tap(QStringLiteral("alertLeft1Button")));
        QVERIFY(Zelbar::Tests::WaitForTitle(*run.client));
        // Starting afresh makes a new player, and the shared profile belongs to that one from here
        // on.
        QVERIFY(run.controller->PlayerId() != _playerId);
    }
};

// Unlike the tests without a window, this one needs a full GUI application.
QTEST_MAIN(StartUpTest)
#include "StartUp_test.moc"
