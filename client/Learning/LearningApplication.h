#pragma once

#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "Learning/LearningSettings.h"

namespace Zelbar::Learning {

class LearningController;
class TrainingLogModel;

// The client opened with --training: the training screen in a window of its own, outside the
// game's screens and services. Its plots need a QApplication (Qt's charts draw with widgets).
class LearningApplication : public QObject {
    Q_OBJECT

public:
    static inline const QString WindowUrl =
        QStringLiteral("qrc:/Zelbar/qml/Learning/LearningWindow.qml");

    explicit LearningApplication(LearningSettings settings, QObject* parent = nullptr);
    ~LearningApplication() override;

    bool Start();
    QQuickWindow* Window() const { return _window; }
    LearningController* Controller() const { return _controller; }
    TrainingLogModel* Log() const { return _log; }

private:
    LearningSettings _settings;
    QQmlApplicationEngine _engine;
    QQuickWindow* _window = nullptr;
    LearningController* _controller = nullptr;
    TrainingLogModel* _log = nullptr;
};

}  // namespace Zelbar::Learning
