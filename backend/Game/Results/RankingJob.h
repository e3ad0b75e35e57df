#pragma once

#include <QTimer>

#include "Functions/JobScheduler.h"
#include "Game/Results/ResultsSettings.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Results {

// Republishes the current season's rankings of every rated type at a fixed interval, shortly
// after the start and shortly after season records change (a burst of results publishes once).
class RankingJob {
public:
    RankingJob(Store::DocumentStore& store, const ResultsSettings& settings);

    void ScheduleOn(Functions::JobScheduler& jobs);
    // A season record was written: publish soon, once for all the writes until then.
    void RecordChanged();
    void Run();

private:
    Store::DocumentStore& _store;
    ResultsSettings _settings;
    QTimer _soon;
};

}  // namespace Zelbar::Backend::Game::Results
