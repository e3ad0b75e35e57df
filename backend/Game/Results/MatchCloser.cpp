#include "Game/Results/MatchCloser.h"

#include "Game/Common/GameCollections.h"
#include "Game/Common/MatchDocuments.h"
#include "Game/Common/ServerTime.h"
#include "Game/Common/ServerWrites.h"

namespace Zelbar::Backend::Game::Results {

MatchCloser::MatchCloser(Store::DocumentStore& store, const Store::Json& settings)
    : _store(store), _settings(settings) {}

bool MatchCloser::Close(const std::string& matchId) {
    const auto match = Common::MatchDocuments::Load(_store, matchId);
    if (!match || Common::MatchDocuments::IsClosed(*match)) {
        return false;
    }
    _store.Update({Common::Collections::Matches, matchId},
                  {{{"endedAt"}, Common::ServerTime::Now()}, {{"isEnded"}, true}},
                  Common::Unguarded());
    return true;
}

}  // namespace Zelbar::Backend::Game::Results
