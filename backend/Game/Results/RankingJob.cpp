/*
 * Publishes the rankings of the rated types for the current season, at a fixed interval and also a
 * short delay after a record changes or the job is scheduled. Both ways end in Run.
 */
#include "Game/Results/RankingJob.h"

#include <QDebug>

#include "Game/Common/Seasons.h"
#include "Game/Results/RankingPublisher.h"
#include "Game/Results/RankingRule.h"

namespace Zelbar::Backend::Game::Results {

RankingJob::RankingJob(Store::DocumentStore& store, const ResultsSettings& settings)
    : _store(store), _settings(settings) {
    _soon.setSingleShot(true);
    _soon.setInterval(_settings.rankingDelay);
    QObject::connect(&_soon, &QTimer::timeout, [this] {
        // Qt does not support exceptions leaving a slot, so a failed run is only logged.
        try {
            Run();
        } catch (const std::exception& e) {
            qWarning("Publishing the rankings failed: %s", e.what());
        }
    });
}

void RankingJob::ScheduleOn(Functions::JobScheduler& jobs) {
    jobs.Schedule("rankings", _settings.rankingInterval, [this] { Run(); });
    // A new store would otherwise show no rankings until the first interval has passed.
    _soon.start();
}

void RankingJob::RecordChanged() {
    // A running timer is left alone; restarting it would let steady changes put the publishing off
    // again and again.
    if (!_soon.isActive()) {
        _soon.start();
    }
}

void RankingJob::Run() {
    const int season = Common::Seasons::Current(_store);
    RankingPublisher publisher(_store);
    for (const auto type : RankingRule::RatedTypes) {
        publisher.Publish(season, std::string(type), _settings.rankingSize);
    }
}

}  // namespace Zelbar::Backend::Game::Results
