/*
 * Checks how the scene manager loads, hands over and replaces scenes, using small QML files
 * written to a temporary folder. Each scene holds controllers that write their lifecycle calls to
 * one shared log, so a test can compare the exact order of calls across controllers and across
 * scenes. The tests build their own manager over one engine and one host item.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "Common/Scenes/SceneManager.h"

using namespace Zelbar::Common::Scenes;

namespace {
QStringList Log;

class RecordingController : public SceneController {
    Q_OBJECT
public:
    using SceneController::SceneController;
    QString configuredWith;
    int frames = 0;
    int fixedSteps = 0;
    void OnEnable() override { Log << objectName() + " enable"; }
    // The configured text is logged here so the log shows whether the hand-over ran before Start;
    // an unconfigured controller leaves a trailing space.
    void Start() override { Log << objectName() + " start " + configuredWith; }
    void OnDisable() override { Log << objectName() + " disable"; }
    void Update(double) override { ++frames; }
    void FixedUpdate() override { ++fixedSteps; }
};

// The body is wrapped in a root Item and imports SceneTest, so that module must be registered
// before the scene is loaded.
void WriteScene(const QTemporaryDir& dir, const QString& name, const QString& body) {
    QFile file(dir.filePath(name + ".qml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("import QtQuick\nimport SceneTest\nItem {\n" + body + "\n}\n").toUtf8());
}
}  // namespace

class ScenesTest : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    QQmlEngine _engine;
    QQuickItem _host;

private Q_SLOTS:
    void initTestCase() {
        qmlRegisterType<RecordingController>("SceneTest", 1, 0, "RecordingController");
        WriteScene(_dir, QStringLiteral("SoloMatchScene"),
                   QStringLiteral("RecordingController { objectName: \"SoloMatchController\" }\n"
                                  "RecordingController { objectName: \"MatchResultController\" }"));
        WriteScene(_dir, QStringLiteral("ReplayScene"),
                   QStringLiteral("RecordingController { objectName: \"ReplayController\" }"));
    }

    // The log outlives the controllers, so entries from an earlier test would break the exact
    // comparisons.
    void init() { Log.clear(); }

    void theHandOverSetsUpANamedControllerBeforeStart() {
        SceneManager scenes(_engine, _host, QUrl::fromLocalFile(_dir.path() + "/").toString());
        QSignalSpy loaded(&scenes, &SceneManager::SceneLoaded);
        int handOvers = 0;
        QVERIFY(scenes.LoadScene(QStringLiteral("SoloMatchScene"), [&](const Scene& scene) {
            ++handOvers;
            auto* controller = scene.FindController<RecordingController>("SoloMatchController");
            QVERIFY(controller);
            controller->configuredWith = QStringLiteral("match-1");
            QCOMPARE(scene.FindController<RecordingController>("NoSuchController"), nullptr);
        }));
        QCOMPARE(handOvers, 1);
        QCOMPARE(loaded.count(), 1);
        // Both controllers are enabled before either starts, and the hand-over falls between,
        // which is why only the first start carries match-1.
        QCOMPARE(Log, (QStringList{"SoloMatchController enable", "MatchResultController enable",
                                   "SoloMatchController start match-1",
                                   "MatchResultController start "}));
        QCOMPARE(scenes.CurrentRoot()->size(), _host.size());

        Log.clear();
        QVERIFY(scenes.LoadScene(QStringLiteral("ReplayScene")));  // the one-shot does not rerun
        QCOMPARE(handOvers, 1);
        // The old scene's controllers are disabled before the new one's is enabled, and
        // configuredWith is empty because no hand-over was passed this time.
        QCOMPARE(Log, (QStringList{"SoloMatchController disable", "MatchResultController disable",
                                   "ReplayController enable", "ReplayController start "}));
        QCOMPARE(scenes.CurrentSceneName(), QStringLiteral("ReplayScene"));
    }

    void onlyTheFiveScreensLoad() {
        SceneManager scenes(_engine, _host, QUrl::fromLocalFile(_dir.path() + "/").toString());
        QVERIFY(!scenes.LoadScene(QStringLiteral("Elsewhere")));
        QVERIFY(!scenes.LoadScene(QStringLiteral("WatchScene")));  // named, but no file here
        QCOMPARE(SceneManager::SceneNames().size(), 5);
    }

    void fixedStepsRunAtFiftyHertzWhileLoaded() {
        SceneManager scenes(_engine, _host, QUrl::fromLocalFile(_dir.path() + "/").toString());
        QVERIFY(scenes.LoadScene(QStringLiteral("ReplayScene")));
        // ReplayScene declares a single controller, so the first is the recording one.
        auto* controller = qobject_cast<RecordingController*>(scenes.Controllers().first());
        QCOMPARE(SceneManager::FixedStepMilliseconds, 20);
        // Three steps of 20 ms need about 60 ms of event loop, which the retrying check supplies.
        QTRY_VERIFY(controller->fixedSteps >= 3);
    }
};

QTEST_MAIN(ScenesTest)
#include "Scenes_test.moc"
