/*
 * Runs the two game commands that the admin tool hands over, and prints a one-line summary of
 * each. Run picks the command by name and word count; the rankings and the season change
 * themselves are left to RankingPublisher and SeasonCloser.
 */
#include "Admin/GameAdmin.h"

#include <cstdio>

#include "Game/Common/Seasons.h"
#include "Game/Results/RankingPublisher.h"
#include "Game/Results/RankingRule.h"
#include "Game/Results/ResultsSettings.h"
#include "Game/Results/SeasonCloser.h"

namespace Zelbar::Backend::Admin {

namespace {
using Game::Results::ResultsSettings;
}  // namespace

// Must accept the same names as Run, because a command missing here never gets that far.
bool GameAdmin::Handles(const QString& command) {
    return command == u"recompute-rankings" || command == u"close-season";
}

int GameAdmin::Run(Store::DocumentStore& store, const QStringList& words) {
    if (words[0] == u"recompute-rankings" && words.size() <= 2) {
        return RecomputeRankings(store, words);
    }
    if (words[0] == u"close-season" && words.size() == 1) {
        return CloseSeason(store);
    }
    std::fprintf(stderr, "usage: recompute-rankings [SEASON] | close-season\n");
    return 2;
}

int GameAdmin::RecomputeRankings(Store::DocumentStore& store, const QStringList& words) {
    int season = Game::Common::Seasons::Current(store);
    if (words.size() == 2) {
        bool ok = false;
        season = words[1].toInt(&ok);
        // toInt gives 0 for text such as "abc", so ok is what tells a bad argument from a real
        // season 0.
        if (!ok || season < 0) {
            std::fprintf(stderr, "SEASON must be a season number\n");
            return 2;
        }
    }
    Game::Results::RankingPublisher publisher(store);
    std::printf("season %d rankings:", season);
    // Each rated type is published in turn and adds to the same output line, for example "season 3
    // rankings: a 10 ranked b 7 ranked".
    for (const auto view : Game::Results::RankingRule::RatedTypes) {
        const std::string type(view);
        const int size = publisher.PublishedSize(season, type, ResultsSettings::DefaultRankingSize);
        std::printf(" %s %d ranked", type.c_str(), publisher.Publish(season, type, size));
    }
    std::printf("\n");
    return 0;
}

int GameAdmin::CloseSeason(Store::DocumentStore& store) {
    // The season is closed before anything is printed, so a failure that throws leaves no summary
    // line.
    const auto summary =
        Game::Results::SeasonCloser(store).CloseCurrent(ResultsSettings::DefaultRankingSize);
    std::printf("season %d closed:", summary.season);
    for (const auto& [type, ranked] : summary.rankedByType) {
        std::printf(" %s %d ranked", type.c_str(), ranked);
    }
    std::printf("; the current season is now %d\n", summary.nextSeason);
    return 0;
}

}  // namespace Zelbar::Backend::Admin
