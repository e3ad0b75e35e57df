#pragma once

#include "Functions/JobScheduler.h"
#include "Game/Results/ResultsSettings.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Results {

// Republishes the current season's rankings of every rated type at a fixed interval.
class RankingJob {
public:
    RankingJob(Store::DocumentStore& store, const ResultsSettings& settings)
        : _store(store), _settings(settings) {}

    void ScheduleOn(Functions::JobScheduler& jobs);
    void Run();

private:
    Store::DocumentStore& _store;
    ResultsSettings _settings;
};

}  // namespace Zelbar::Backend::Game::Results
