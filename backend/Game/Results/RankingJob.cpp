/*
 * Publishes the rankings of the rated types on a timer; the current season is looked up again in
 * each run, so a season change takes effect without rescheduling.
 */
#include "Game/Results/RankingJob.h"

#include "Game/Common/Seasons.h"
#include "Game/Results/RankingPublisher.h"
#include "Game/Results/RankingRule.h"

namespace Zelbar::Backend::Game::Results {

void RankingJob::ScheduleOn(Functions::JobScheduler& jobs) {
    jobs.Schedule("rankings", _settings.rankingInterval, [this] { Run(); });
}

void RankingJob::Run() {
    const int season = Common::Seasons::Current(_store);
    RankingPublisher publisher(_store);
    for (const auto type : RankingRule::RatedTypes) {
        publisher.Publish(season, std::string(type), _settings.rankingSize);
    }
}

}  // namespace Zelbar::Backend::Game::Results
