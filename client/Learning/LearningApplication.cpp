/*
 * Loads the training window from its QML resource, finds the controller and the log in it by
 * object name, and starts the controller with the settings.
 */
#include "Learning/LearningApplication.h"

#include "Learning/LearningController.h"
#include "Learning/TrainingLogModel.h"

namespace Zelbar::Learning {

LearningApplication::LearningApplication(LearningSettings settings, QObject* parent)
    : QObject(parent), _settings(std::move(settings)) {}

LearningApplication::~LearningApplication() {
    _engine.clearComponentCache();
}

bool LearningApplication::Start() {
    _engine.addImportPath(QStringLiteral("qrc:/"));
    // Has to come before load, because the engine applies these values while it creates the root
    // object.
    _engine.setInitialProperties({{QStringLiteral("boardCount"), _settings.boards},
                                  {QStringLiteral("logPath"), _settings.logPath}});
    _engine.load(QUrl(WindowUrl));
    const auto roots = _engine.rootObjects();
    _window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    _controller =
        _window ? _window->findChild<LearningController*>(QStringLiteral("LearningController"))
                : nullptr;
    _log = _window ? _window->findChild<TrainingLogModel*>(QStringLiteral("trainingLog")) : nullptr;
    // A failed load and a root that is no window also end here; a missing log alone does not stop
    // the start.
    if (_controller == nullptr) {
        qCritical("The training screen could not be created");
        return false;
    }
    _controller->Start(_settings);
    return true;
}

}  // namespace Zelbar::Learning
