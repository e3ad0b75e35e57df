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

Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

using Zelbar::Tests::BackendProcess;

namespace {
int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

QString ArtifactPath(const QString& name) {
    auto folder = qEnvironmentVariable("ZELBAR_ARTIFACTS_DIR");
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}
}  // namespace

// The real application window, signed in against a real backend.
class UiSmokeTest : public QObject {
    Q_OBJECT

    BackendProcess _backend;
    QTemporaryDir _profile;

    QString RunUntilSignedIn(const QString& screenshotName) {
        Zelbar::App::ClientOptions options{_backend.Url(), _profile.path()};
        Zelbar::App::ClientApplication client(options);
        if (!client.Start()) {
            return {};
        }
        auto* window = client.Window();
        auto* root = client.Scenes()->CurrentRoot();
        auto* controller = root->findChild<QObject*>(QStringLiteral("StartController"));
        if (controller == nullptr) {
            return {};
        }
        const bool signedIn = QTest::qWaitFor(
            [&] { return controller->property("stage").toString() == u"Done"; }, 20000);
        if (!signedIn) {
            qWarning("Stage: %s", qPrintable(controller->property("stage").toString()));
            return {};
        }
        QTest::qWait(600);  // let the loading panel fade in
        const auto image = window->grabWindow();
        image.save(ArtifactPath(screenshotName));
        if (image.isNull() || DistinctColours(image) < 20) {
            qWarning("The window looks blank");
            return {};
        }
        return controller->property("playerId").toString();
    }

private Q_SLOTS:
    void initTestCase() {
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        // Not the first launch, which would open the tutorial match instead.
        QFile preferences(_profile.filePath(QStringLiteral("preferences.ini")));
        QVERIFY(preferences.open(QIODevice::WriteOnly));
        preferences.write("[General]\nIsFirstOpenApp=0\n");
        preferences.close();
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
        QCOMPARE(second, first);
    }

    void anUnreachableBackendShowsTheErrorAlertAndOkRetries() {
        _backend.Stop();
        Zelbar::App::ClientOptions options{_backend.Url(), _profile.path()};
        Zelbar::App::ClientApplication client(options);
        QVERIFY(client.Start());
        auto* root = client.Scenes()->CurrentRoot();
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
        client.Window()->grabWindow().save(ArtifactPath(QStringLiteral("start-screen-error.png")));
        QVERIFY(_backend.Restart());
        auto* ok = root->findChild<QQuickItem*>(QStringLiteral("alertRightButton"));
        QVERIFY(ok);
        const auto centre = ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint();
        QTest::mouseClick(client.Window(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE_WITH_TIMEOUT(controller->property("stage").toString(), QStringLiteral("Done"),
                                  20000);
        QTRY_VERIFY(!alert->isVisible());
    }
};

QTEST_MAIN(UiSmokeTest)
#include "UiSmoke_test.moc"
