#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Zelbar::Common::Scenes {

class SceneManager;

// Base of the controllers a screen declares in its layout. The scene manager runs the hooks:
// OnEnable when the screen is loaded, then the screen's hand-over, then Start; Update every
// frame and FixedUpdate at 50 Hz while loaded; OnDisable before the screen goes away.
class SceneController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SceneController is a base class")

public:
    using QObject::QObject;

    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void Update(double /*deltaSeconds*/) {}
    virtual void FixedUpdate() {}
    // The window draws only when something changes; a controller that needs Update on every
    // frame (camera drags, touch polling) says so here and the window keeps drawing.
    virtual bool WantsFrameUpdates() const { return false; }

    // The manager that loaded this controller's screen, to move on to another screen; null
    // outside a loaded screen.
    SceneManager* Scenes() const { return _scenes; }
    void SetScenes(SceneManager* scenes) { _scenes = scenes; }

private:
    SceneManager* _scenes = nullptr;
};

}  // namespace Zelbar::Common::Scenes
