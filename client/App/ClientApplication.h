#pragma once

#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>

#include "App/ClientOptions.h"
#include "Common/Scenes/SceneManager.h"
#include "Common/Services.h"

namespace Zelbar::App {

// Creates the process-wide services, opens the window and loads "TitleScene".
class ClientApplication : public QObject {
    Q_OBJECT

public:
    static void ConfigureIdentity();  // name, version and icon; before anything else

    explicit ClientApplication(ClientOptions options, QObject* parent = nullptr);
    ~ClientApplication() override;

    bool Start();
    QQuickWindow* Window() const { return _window; }
    Common::Scenes::SceneManager* Scenes() const { return _scenes.get(); }

private:
    void CreateServices();

    ClientOptions _options;
    // Declared before the engine: QML singletons point into the services until the engine goes.
    std::unique_ptr<Common::Services> _services;
    QQmlApplicationEngine _engine;
    QQuickWindow* _window = nullptr;
    std::unique_ptr<Common::Scenes::SceneManager> _scenes;
};

}  // namespace Zelbar::App
