/*
 * Drives the camera rotator against real Qt Quick 3D nodes and reads the outcome back from their
 * properties, without showing a scene. RigFixture creates the nodes and a button object, hands
 * them to the rotator and starts it; each test builds its own fixture, so all begin from the same
 * pose. Input then comes as button signals, as messages on the default bus, or as direct pointer
 * and Update calls. Animated moves are polled until they arrive, while moves made per frame are
 * compared right after Update.
 */
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <cmath>
#include <memory>

#include "Common/MessageBus.h"
#include "Match/Common/Camera/MatchCameraMessages.h"
#include "Match/Common/Camera/MatchCameraRotator.h"

using Zelbar::Common::MessageBus;
using namespace Zelbar::Match::Common::Camera;

namespace {
// Scene nodes and the angle buttons, made by the engine as the layout would make them.
struct RigFixture {
    // Members are destroyed in reverse order: the rotator first, then the objects it points to,
    // and the engine that made them last.
    QQmlEngine engine;
    std::unique_ptr<QObject> rig, camera, light, angleView;
    MatchCameraRotator rotator;

    RigFixture() {
        // The yaw of 90 is the base for the expected angles in several tests, for example 135 and
        // 45 after a button press.
        rig =
            Make("import QtQuick\nimport QtQuick3D\nNode { eulerRotation: Qt.vector3d(0, 90, 0) }");
        camera =
            Make("import QtQuick\nimport QtQuick3D\nNode { position: Qt.vector3d(-9, 11.5, 0) }");
        light = Make("import QtQuick\nimport QtQuick3D\nNode {}");
        angleView = Make(
            "import QtQml\nQtObject { signal leftClicked(); signal rightClicked(); "
            "signal angleToggled(int index, bool on) }");
        rotator.Rig = rig.get();
        rotator.MainCamera = camera.get();
        rotator.Light = light.get();
        rotator.AngleView = angleView.get();
        rotator.Start();
    }
    // The destructor body runs before any member is destroyed, so the rotator is disabled while
    // its nodes still exist.
    ~RigFixture() { rotator.OnDisable(); }

    std::unique_ptr<QObject> Make(const char* qml) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            // Broken QML ends the whole test program with the component's error text, so callers
            // can use the result without a null check.
            qFatal("%s", qPrintable(component.errorString()));
        }
        return object;
    }
    static QVector3D Vector(const std::unique_ptr<QObject>& node, const char* name) {
        // A misspelt property name does not fail: it reads as an invalid variant and gives the
        // zero vector.
        return node->property(name).value<QVector3D>();
    }
    float Yaw() const { return Vector(rig, "eulerRotation").y(); }
};

// Remembers the yaw furthest from zero that the rig passed through.
class RecordFurthest : public QObject {
    Q_OBJECT

public:
    // Both pointers are borrowed, so the fixture and the float must outlive the recorder. The test
    // declares them first.
    RecordFurthest(RigFixture* fixture, float* furthest) : _fixture(fixture), _furthest(furthest) {}

public Q_SLOTS:
    void Record() {
        // Compares sizes but stores the signed yaw, so the direction is kept: passing through 0,
        // -60, -135 and -90 leaves -135.
        if (std::abs(_fixture->Yaw()) > std::abs(*_furthest)) {
            *_furthest = _fixture->Yaw();
        }
    }

private:
    RigFixture* _fixture;
    float* _furthest;
};

bool Near(const QVector3D& a, const QVector3D& b) {
    // Euler angles are compared as plain numbers too, so 0 and 360 degrees do not count as near.
    return (a - b).length() < 0.01f;
}
}  // namespace

class MatchCameraTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonsTurnTheRigByAnEighth_data() {
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<float>("yaw");
        // An eighth of a turn is 45 degrees: left goes from 90 to 135, right from 90 to 45.
        QTest::newRow("left") << QByteArray("leftClicked") << 135.0f;
        QTest::newRow("right") << QByteArray("rightClicked") << 45.0f;
    }
    void buttonsTurnTheRigByAnEighth() {
        QFETCH(QByteArray, signal);
        QFETCH(float, yaw);
        RigFixture fixture;
        QMetaObject::invokeMethod(fixture.angleView.get(), signal.constData());
        QTRY_VERIFY(qAbs(fixture.Yaw() - yaw) < 0.01f);
    }

    void theStartSwingEndsFacingEachPlayersSide_data() {
        QTest::addColumn<bool>("isFirst");
        QTest::addColumn<float>("outYaw");
        QTest::addColumn<float>("endYaw");
        // The swing overshoots: from 0 out to 135 and back to 90 for the first player, mirrored
        // for the second.
        QTest::newRow("first") << true << 135.0f << 90.0f;
        QTest::newRow("second") << false << -135.0f << -90.0f;
    }
    void theStartSwingEndsFacingEachPlayersSide() {
        QFETCH(bool, isFirst);
        QFETCH(float, outYaw);
        QFETCH(float, endYaw);
        RigFixture fixture;
        // Replaces the fixture's yaw of 90, so that both mirrored swings start from the middle.
        fixture.rig->setProperty("eulerRotation", QVector3D(0, 0, 0));
        QPointer<QAbstractAnimation> swing = fixture.rotator.PlayStartSwing(isFirst);
        QVERIFY(swing);
        float furthest = 0.0f;
        RecordFurthest recorder(&fixture, &furthest);
        // The node is known here as a plain QObject, so its change signal can only be connected by
        // name. That is why the recorder is a QObject with a slot.
        connect(fixture.rig.get(), SIGNAL(eulerRotationChanged()), &recorder, SLOT(Record()));
        QTRY_VERIFY_WITH_TIMEOUT(swing.isNull(), 10000);  // deleted once played
        // The yaw is seen at the animation's steps, which may miss the exact turn point, hence a
        // wider tolerance than for the resting angle.
        QVERIFY(qAbs(furthest - outYaw) < 0.5f);          // it went out as far as the turn point
        QVERIFY(qAbs(fixture.Yaw() - endYaw) < 0.01f);
    }

    void anAngleToggleMovesCameraAndLightToItsPreset() {
        RigFixture fixture;
        QMetaObject::invokeMethod(fixture.angleView.get(), "angleToggled", Q_ARG(int, 0),
                                  Q_ARG(bool, false));
        // A move would be animated and not show at once, so time has to pass before "nothing
        // moved" means anything.
        QTest::qWait(100);
        QVERIFY(
            Near(RigFixture::Vector(fixture.camera, "position"), {-9, 11.5f, 0}));  // off: nothing
        QMetaObject::invokeMethod(fixture.angleView.get(), "angleToggled", Q_ARG(int, 2),
                                  Q_ARG(bool, true));
        // The expected pose comes from the rotator itself. The test shows that both nodes reach
        // the preset, not which numbers it holds.
        const auto preset = MatchCameraRotator::AnglePreset(2);
        for (const auto* node : {&fixture.camera, &fixture.light}) {
            QTRY_VERIFY(Near(RigFixture::Vector(*node, "position"), preset.position));
            QTRY_VERIFY(Near(RigFixture::Vector(*node, "eulerRotation"), preset.rotation));
        }
    }

    void theEndSwingHappensOnce() {
        RigFixture fixture;
        MessageBus::Default().Publish(EndMatchCameraRotateMessage{});
        QTRY_VERIFY(Near(RigFixture::Vector(fixture.rig, "eulerRotation"), {0, 160, 0}));
        QTRY_VERIFY(Near(RigFixture::Vector(fixture.camera, "position"),
                         MatchCameraRotator::AnglePreset(2).position));
        // Moves the rig off the end pose. A second swing would pull it away from 10 during the
        // wait.
        fixture.rig->setProperty("eulerRotation", QVector3D(0, 10, 0));
        MessageBus::Default().Publish(EndMatchCameraRotateMessage{});
        QTest::qWait(200);
        QCOMPARE(fixture.Yaw(), 10.0f);
    }

    void theSearchSpinTurnsAtItsSpeedWhileOn() {
        RigFixture fixture;
        fixture.rotator.Update(0.5);
        QCOMPARE(fixture.Yaw(), 90.0f);
        MessageBus::Default().Publish(StartRotateMatchCameraMessage{true});
        // Checked without running the event loop, so the bus has to deliver the message within
        // Publish.
        QVERIFY(fixture.rotator.IsSearching());
        QVERIFY(fixture.rotator.WantsFrameUpdates());
        fixture.rotator.Update(0.5);
        // Half a second turns the rig by 5 degrees, a speed of 10 per second. The same Update did
        // nothing before the start message and does nothing after the stop message.
        QCOMPARE(fixture.Yaw(), 95.0f);
        MessageBus::Default().Publish(StartRotateMatchCameraMessage{false});
        fixture.rotator.Update(0.5);
        QCOMPARE(fixture.Yaw(), 95.0f);
    }

    // The turn per frame grows with the distance from the press point, which stays put.
    void draggingTurnsAgainstTheDragEveryFrame() {
        RigFixture fixture;
        fixture.rotator.PointerPressed(0.5, 0.5);
        fixture.rotator.Update(0.016);
        QCOMPARE(fixture.Yaw(), 90.0f);
        // The pointer is 0.1 right of the press point, which turns the rig by -2 degrees per
        // frame: 90, 88, 86. The vertical move of 0.4 has no effect.
        fixture.rotator.PointerMoved(0.6, 0.9);
        fixture.rotator.Update(0.016);
        QVERIFY(qAbs(fixture.Yaw() - 88.0f) < 0.001f);
        fixture.rotator.Update(0.016);
        QVERIFY(qAbs(fixture.Yaw() - 86.0f) < 0.001f);
        // Now 0.2 left of the press point at 0.5, so one frame adds 4 degrees: 86 to 90. Measured
        // from the last position, 0.6, the step would have been 6.
        fixture.rotator.PointerMoved(0.3, 0.5);
        fixture.rotator.Update(0.016);
        QVERIFY(qAbs(fixture.Yaw() - 90.0f) < 0.001f);
        fixture.rotator.PointerReleased();
        QVERIFY(!fixture.rotator.WantsFrameUpdates());
        fixture.rotator.Update(0.016);
        QVERIFY(qAbs(fixture.Yaw() - 90.0f) < 0.001f);
    }
};

QTEST_MAIN(MatchCameraTest)
#include "MatchCamera_test.moc"
