/*
 * Runs the analysis on a worker thread, which loads the networks, judges the positions in order
 * and posts each result back as a queued call. Start and Stop work the thread from outside, and
 * both wait for a worker that is still going. The running flag is changed only by Start, Stop and
 * the queued calls, never on the worker itself, so it needs no lock.
 */
#include "Match/Replay/ReplayAnalysisManager.h"

#include <QMetaObject>
#include <QPointer>
#include <QtGlobal>
#include <stdexcept>

#include "Learning/AgentRuntime.h"
#include "Learning/MlpPolicy.h"
#include "Learning/ZelbarAgent.h"
#include "Match/Solo/PolicyAgentHost.h"

namespace Zelbar::Match::Replay {

using Solo::AIs::PositionEvaluator;
using Solo::AIs::ReplayAnalyzer;

ReplayAnalysisManager::~ReplayAnalysisManager() {
    // The worker uses this object, so it has to be joined before the object goes away.
    Stop();
}

ReplayAnalyzer ReplayAnalysisManager::MakeAnalyzer() {
    Solo::PolicyAgentHost host;
    host.LoadValueNetwork();
    const auto* policy =
        dynamic_cast<const Learning::MlpPolicy*>(host.Agent()->Runtime()->GetPolicy().get());
    // The evaluator needs the network itself, so a policy of another kind is refused here.
    if (policy == nullptr) {
        throw std::runtime_error("The bundled policy is no network");
    }
    return ReplayAnalyzer(PositionEvaluator(*policy, host.ValueNetwork()));
}

void ReplayAnalysisManager::Start(std::vector<Position> positions, int side) {
    // Comes before the flag is set, because Stop clears it.
    Stop();
    _running = true;
    _worker = std::jthread([this, positions = std::move(positions), side](std::stop_token stop) {
        Run(stop, positions, side);
    });
}

void ReplayAnalysisManager::Stop() {
    if (_worker.joinable()) {
        // The request is noticed only between positions, so the join can block the caller for one
        // judgement, or for the loading of the networks.
        _worker.request_stop();
        _worker.join();
    }
    _running = false;
}

void ReplayAnalysisManager::Run(std::stop_token stop, const std::vector<Position>& positions,
                                int side) {
    // Queued to the GUI thread; a call still queued when the manager is gone is dropped.
    const auto post = [this](auto call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    };
    // Built here on the worker, so that reading the files does not hold up the GUI thread.
    std::optional<ReplayAnalyzer> analyzer;
    try {
        analyzer.emplace(MakeAnalyzer());
    } catch (const std::exception& error) {
        qCritical("The replay cannot be analysed: %s", error.what());
        post([this] {
            // Cleared before the signal, so handlers of Finished already read IsRunning as false.
            _running = false;
            Q_EMIT Finished(true);
        });
        return;
    }
    for (std::size_t step = 0; step < positions.size(); ++step) {
        // A stopped run ends without Finished.
        if (stop.stop_requested()) {
            return;
        }
        const auto judgement = analyzer->Judge(positions[step], side);
        post([this, step = static_cast<int>(step), judgement] { Q_EMIT Judged(step, judgement); });
    }
    post([this] {
        _running = false;
        Q_EMIT Finished(false);
    });
}

}  // namespace Zelbar::Match::Replay
