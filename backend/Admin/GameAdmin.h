#pragma once

#include <QStringList>

#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Admin {

// The operator's game commands: `recompute-rankings [SEASON]` publishes a season's rankings
// now (the current season by default); `close-season` writes the current season's final
// ranks and moves on to the next season.
class GameAdmin {
public:
    static bool Handles(const QString& command);
    static int Run(Store::DocumentStore& store, const QStringList& words);

private:
    static int RecomputeRankings(Store::DocumentStore& store, const QStringList& words);
    static int CloseSeason(Store::DocumentStore& store);
};

}  // namespace Zelbar::Backend::Admin
