/*
 * Loads a state chart from a resource and announces its active leaf state by name. Submitted
 * events move the chart, and the callbacks connected in the constructor then emit
 * ActiveStateChanged. A chart with parse errors is logged and never started, which IsReady lets
 * callers check.
 */
#include "Common/Navigation/Navigation.h"

#include <QCoreApplication>

namespace Zelbar::Common::Navigation {

Navigation& Navigation::Instance() {
    static auto* navigation = new Navigation(QCoreApplication::instance());
    return *navigation;
}

Navigation* Navigation::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&Instance(), QQmlEngine::CppOwnership);
    return &Instance();
}

Navigation::Navigation(QObject* parent)
    : QObject(parent),
      _machine(QScxmlStateMachine::fromFile(
          QStringLiteral(":/Zelbar/Common/Navigation/Navigation.scxml"))) {
    if (!_machine->parseErrors().isEmpty()) {
        for (const auto& error : _machine->parseErrors()) {
            qCritical("Navigation chart: %s", qPrintable(error.toString()));
        }
        return;
    }
    // Every change of the shown part, also between the leaves of one parent state.
    for (const auto& state : _machine->stateNames(false)) {
        // One move can call this for the state left and for the state entered, so the comparison
        // with _lastActive drops repeats.
        _machine->connectToState(state, this, [this](bool) {
            const auto active = ActiveState();
            if (active != _lastActive) {
                _lastActive = active;
                Q_EMIT ActiveStateChanged(active);
            }
        });
    }
    // Started after the connections are made, so that entering the initial state is announced too.
    _machine->start();
}

void Navigation::SubmitEvent(const QString& name) {
    qInfo("Navigation event %s", qPrintable(name));
    _machine->submitEvent(name);
}

QString Navigation::ActiveState() const {
    // Passing true leaves out the parent states. The list is empty while the chart is not running.
    const auto states = _machine->activeStateNames(true);
    return states.isEmpty() ? QString() : states.first();
}

bool Navigation::IsReady() const {
    return _machine->parseErrors().isEmpty();
}

}  // namespace Zelbar::Common::Navigation
