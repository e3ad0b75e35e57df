#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <functional>

#include "Common/Scenes/SceneController.h"

class QQmlEngine;
class QQuickWindow;

namespace Zelbar::Common::Scenes {

// A loaded screen as its hand-over sees it: find a controller by name and set it up before the
// screen starts.
class Scene {
public:
    Scene(QString name, QQuickItem* root, QList<SceneController*> controllers)
        : _name(std::move(name)), _root(root), _controllers(std::move(controllers)) {}

    const QString& Name() const { return _name; }
    QQuickItem* Root() const { return _root; }
    const QList<SceneController*>& Controllers() const { return _controllers; }

    template <typename T>
    T* FindController(const QString& objectName) const {
        for (auto* controller : _controllers) {
            if (controller->objectName() == objectName) {
                return qobject_cast<T*>(controller);
            }
        }
        return nullptr;
    }

private:
    QString _name;
    QQuickItem* _root;
    QList<SceneController*> _controllers;
};

// Loads the five screens by name into the window, one at a time, and drives the hooks of
// their controllers.
class SceneManager : public QObject {
    Q_OBJECT

public:
    using LoadedHandler = std::function<void(const Scene&)>;
    static const QStringList& SceneNames();
    static constexpr int FixedStepMilliseconds = 20;

    static inline const QString DefaultSceneFolder = QStringLiteral("qrc:/Zelbar/qml/Scenes/");

    SceneManager(QQmlEngine& engine, QQuickItem& host, QString sceneFolder = DefaultSceneFolder,
                 QObject* parent = nullptr);
    ~SceneManager() override;

    // `onLoaded` runs once, after the controllers are enabled and before their Start.
    bool LoadScene(const QString& name, LoadedHandler onLoaded = {});
    Q_INVOKABLE bool Load(const QString& name) { return LoadScene(name); }
    QString CurrentSceneName() const { return _currentName; }
    QQuickItem* CurrentRoot() const { return _root; }
    const QList<SceneController*>& Controllers() const { return _controllers; }

Q_SIGNALS:
    void SceneLoaded(const QString& name);

private:
    void Unload();
    void OnFrame();
    void OnFixedStep();
    void FitToHost();

    QQmlEngine& _engine;
    QQuickItem& _host;
    QString _sceneFolder;
    QPointer<QQuickItem> _root;
    QList<SceneController*> _controllers;
    QString _currentName;
    QTimer _fixedStep;
    QElapsedTimer _frameClock;
};

}  // namespace Zelbar::Common::Scenes
