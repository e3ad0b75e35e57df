/*
 * Drives the client's window through sign-in against a backend process, then through a failed
 * start and its retry. The slots share one backend and one profile directory, and Qt Test runs
 * them in the order they are declared: initTestCase prepares both, the sign-in test needs the
 * backend running, and the error test stops and restarts it. Screenshots are saved along the way.
 */
#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "App/ClientApplication.h"
#include "BackendProcess.h"
#include "Common/MessageBus.h"
#include "Common/UI/AlertPanel.h"
#include "Title/Start/LanguageFontLoadedMessage.h"
#include "UiDriver.h"
#include "UiLaunch.h"

// A statically linked QML plugin is not found at run time unless it is imported into the
// executable here.
Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

using Zelbar::Tests::ArtifactPath;
using Zelbar::Tests::BackendProcess;

namespace {
// Looks at every seventh pixel of every seventh row, so a 70 by 70 image gives 100 samples. A null
// image has no pixels and gives 0.
int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

}  // namespace

// The real application window, signed in against a real backend.
class UiSmokeTest : public QObject {
    Q_OBJECT

    BackendProcess _backend;
    QTemporaryDir _profile;

    // Reports failure as an empty id, because QVERIFY and QCOMPARE return without a value and so
    // cannot be used in a function that returns one.
    QString RunUntilSignedIn(const QString& screenshotName) {
        const auto client = Zelbar::Tests::LaunchToTitle({_backend.Url(), _profile.path()});
        if (!client) {
            return {};
        }
        auto* window = client->Window();
        QTest::qWait(600);  // let the loading panel fade in
        const auto image = window->grabWindow();
        image.save(ArtifactPath(screenshotName));
        if (image.isNull() || DistinctColours(image) < 20) {
            qWarning("The window looks blank");
            return {};
        }
        return Zelbar::Tests::StartControllerOf(*client)->property("playerId").toString();
    }

private Q_SLOTS:
    void initTestCase() {
        // QSKIP in initTestCase skips the test slots as well, so none runs without a backend.
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        // Not the first launch, which would open the tutorial match instead.
        QVERIFY(Zelbar::Tests::WriteReturningProfile(_profile.path()));
        QVERIFY(_backend.Start());
        Zelbar::App::ClientApplication::ConfigureIdentity();
    }

    void startsSignsInAndShowsIt() {
        int fontMessages = 0;
        auto subscription = Zelbar::Common::MessageBus::Default()
                                .Subscribe<Zelbar::Title::Start::LanguageFontLoadedMessage>(
                                    [&](const auto&) { ++fontMessages; });
        const auto first = RunUntilSignedIn(QStringLiteral("start-screen.png"));
        QCOMPARE(fontMessages, 1);
        QVERIFY(!first.isEmpty());
        // The services live for the process, as they do across screen loads; a second start
        // of the window is the same player.
        const auto second = RunUntilSignedIn(QStringLiteral("start-screen-again.png"));
        // An empty id from a failed second start fails here too, since first is known not to be
        // empty.
        QCOMPARE(second, first);
    }

    void anUnreachableBackendShowsTheErrorAlertAndOkRetries() {
        _backend.Stop();
        const auto client = Zelbar::Tests::StartClient({_backend.Url(), _profile.path()});
        QVERIFY(client);
        auto* root = client->Scenes()->CurrentRoot();
        auto* controller = root->findChild<QObject*>(QStringLiteral("StartController"));
        QTRY_COMPARE_WITH_TIMEOUT(controller->property("stage").toString(), QStringLiteral("Error"),
                                  20000);
        auto* alert =
            root->findChild<Zelbar::Common::UI::AlertPanel*>(QStringLiteral("startAlert"));
        QVERIFY(alert);
        QTRY_COMPARE(alert->opacity(), 1.0);
        QTest::qWait(50);  // one more frame with the alert fully shown
        QVERIFY(!alert->BodyText().isEmpty());
        QCOMPARE(alert->RightText(), QStringLiteral("OK"));
        client->Window()->grabWindow().save(ArtifactPath(QStringLiteral("start-screen-error.png")));
        // The backend has to be back before OK is clicked, as the click is what starts the retry.
        QVERIFY(_backend.Restart());
        auto* ok = root->findChild<QQuickItem*>(QStringLiteral("alertRightButton"));
        QVERIFY(ok);
        // mouseClick takes window coordinates: the middle of a 120 by 40 button is (60, 20) in the
        // button and is mapped from there.
        const auto centre = ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint();
        QTest::mouseClick(client->Window(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE_WITH_TIMEOUT(controller->property("stage").toString(), QStringLiteral("Done"),
                                  20000);
        QTRY_VERIFY(!alert->isVisible());
    }
};

QTEST_MAIN(UiSmokeTest)
#include "UiSmoke_test.moc"
