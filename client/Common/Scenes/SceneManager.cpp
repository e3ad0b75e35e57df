/*
 * Swaps full screens inside one host item and feeds their controllers with frame and fixed-step
 * updates. A load builds the new screen first, then retires the old one, then takes the new
 * controllers through their hooks. Frames arrive from the window's swap signal and fixed steps
 * from a timer that runs only while a screen is loaded. The controller list and the root always
 * change together, so a retired screen gets no more updates.
 */
#include "Common/Scenes/SceneManager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace Zelbar::Common::Scenes {

const QStringList& SceneManager::SceneNames() {
    static const QStringList names = {
        QStringLiteral("TitleScene"), QStringLiteral("SoloMatchScene"),
        QStringLiteral("MatchScene"), QStringLiteral("WatchScene"), QStringLiteral("ReplayScene")};
    return names;
}

SceneManager::SceneManager(QQmlEngine& engine, QQuickItem& host, QString sceneFolder,
                           QObject* parent)
    : QObject(parent), _engine(engine), _host(host), _sceneFolder(std::move(sceneFolder)) {
    _fixedStep.setInterval(FixedStepMilliseconds);
    _fixedStep.setTimerType(Qt::PreciseTimer);
    connect(&_fixedStep, &QTimer::timeout, this, &SceneManager::OnFixedStep);
    connect(&_host, &QQuickItem::widthChanged, this, &SceneManager::FitToHost);
    connect(&_host, &QQuickItem::heightChanged, this, &SceneManager::FitToHost);
    // The host must already be in a window here; otherwise no frame updates are connected. The
    // swap signal may come from the render thread, in which case the automatic connection queues
    // OnFrame to this object's thread.
    if (auto* window = _host.window()) {
        connect(window, &QQuickWindow::frameSwapped, this, &SceneManager::OnFrame);
    }
}

SceneManager::~SceneManager() {
    // The window goes next: a screen deleted after it would still point into it (the items
    // that a 3D scene draws into textures do).
    const QPointer<QQuickItem> root = _root;
    Unload();
    delete root.data();
}

bool SceneManager::LoadScene(const QString& name, LoadedHandler onLoaded) {
    if (!SceneNames().contains(name)) {
        qCritical("No screen named %s", qPrintable(name));
        return false;
    }
    // Built while the old screen is still running: an unknown name or a broken layout returns
    // false and leaves the current screen in place.
    QQmlComponent component(&_engine, QUrl(_sceneFolder + name + QStringLiteral(".qml")));
    auto* object = component.create();
    auto* root = qobject_cast<QQuickItem*>(object);
    if (root == nullptr) {
        qCritical("Cannot load %s: %s", qPrintable(name), qPrintable(component.errorString()));
        delete object;
        return false;
    }
    Unload();
    _root = root;
    _currentName = name;
    root->setParentItem(&_host);
    // Sized before the hooks run, so OnEnable already sees the final dimensions.
    FitToHost();
    // The search covers all levels below the root but not the root itself.
    _controllers = root->findChildren<SceneController*>();
    for (auto* controller : std::as_const(_controllers)) {
        controller->SetScenes(this);
        controller->OnEnable();
    }
    const Scene scene(name, root, _controllers);
    if (onLoaded) {
        onLoaded(scene);
    }
    Q_EMIT SceneLoaded(name);
    for (auto* controller : std::as_const(_controllers)) {
        controller->Start();
    }
    // Started last, so the time spent loading does not count in the first frame's delta.
    _frameClock.start();
    _fixedStep.start();
    return true;
}

void SceneManager::Unload() {
    _fixedStep.stop();
    for (auto* controller : std::as_const(_controllers)) {
        controller->OnDisable();
    }
    // Emptied before the root is scheduled for deletion, so no frame or fixed step can reach a
    // controller that is going away.
    _controllers.clear();
    if (_root) {
        // Later: the unload may be triggered from inside the old screen's own handlers.
        _root->setVisible(false);
        _root->setParentItem(nullptr);
        _root->deleteLater();
        _root.clear();
    }
    _currentName.clear();
}

void SceneManager::OnFrame() {
    // The clock counts milliseconds: 16 become 0.016 seconds. Before the first load it is not
    // valid and the delta is 0.
    const double delta = _frameClock.isValid() ? _frameClock.restart() / 1000.0 : 0.0;
    bool keepDrawing = false;
    for (auto* controller : std::as_const(_controllers)) {
        controller->Update(delta);
        keepDrawing = keepDrawing || controller->WantsFrameUpdates();
    }
    // Requesting a redraw leads to another swap and so to another OnFrame. Once no controller asks
    // for it, Update runs only when something else redraws the window.
    if (keepDrawing && _host.window() != nullptr) {
        _host.window()->update();
    }
}

void SceneManager::OnFixedStep() {
    for (auto* controller : std::as_const(_controllers)) {
        controller->FixedUpdate();
    }
}

void SceneManager::FitToHost() {
    if (_root) {
        _root->setSize(_host.size());
    }
}

}  // namespace Zelbar::Common::Scenes
