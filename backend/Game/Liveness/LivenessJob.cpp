#include "Game/Liveness/LivenessJob.h"

#include <QDebug>
#include <algorithm>

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/MatchDocuments.h"
#include "Game/Common/ServerTime.h"
#include "Game/Liveness/ConnectionCheckDocuments.h"
#include "Game/Liveness/DisconnectionRule.h"
#include "Game/Results/MatchCloser.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Liveness {

namespace {
using Common::MatchDocuments;

// Gives an empty list when "players" is missing or not an object, so Watch's test for two players
// also covers a malformed match.
std::vector<std::string> PlayersOf(const Store::Json& match) {
    std::vector<std::string> ids;
    const auto players = match.find("players");
    if (players != match.end() && players->is_object()) {
        for (const auto& [id, entry] : players->items()) {
            ids.push_back(id);
        }
    }
    return ids;
}
}  // namespace

void LivenessJob::Run() {
    const auto now = QDateTime::currentDateTimeUtc();
    // Until someone in a liveness document has been silent longer than a limit, the tick has
    // nothing to do for its match and leaves the match unread.
    const auto limit = std::min(_settings.unstableAfter, _settings.disconnectAfter);
    for (const auto& check : _checks.SilentBefore(now.addMSecs(-limit.count()))) {
        // One broken document must not stop the watch over the others.
        try {
            Watch(check, now);
        } catch (const std::exception& error) {
            qWarning().noquote() << "liveness of match" << QString::fromStdString(check.id)
                                 << "failed:" << error.what();
        }
    }
}

// A player without a last-seen time counts as silent for 0 ms, and a time later than now gives a
// negative value, so neither can pass a positive limit.
std::chrono::milliseconds LivenessJob::SilenceOf(const Store::Json& check,
                                                 const std::string& playerId,
                                                 const QDateTime& now) const {
    const auto lastSeen = ConnectionCheckDocuments::LastSeenOf(check, playerId);
    return std::chrono::milliseconds(lastSeen ? lastSeen->msecsTo(now) : 0);
}

// Reading every match on every tick made the tick grow with the matches being played; a
// closed match's document now goes once its players have stopped calling.
void LivenessJob::Watch(const Store::StoredDocument& check, const QDateTime& now) {
    const auto match = MatchDocuments::Load(_context.store, check.id);
    if (!match || MatchDocuments::IsClosed(*match)) {
        _context.store.Delete({Common::Collections::ConnectionChecks, check.id},
                              Store::Unguarded());
        return;
    }
    const auto players = PlayersOf(*match);
    if (players.size() != 2) {
        return;
    }
    std::vector<DisconnectionRule::Silence> silences;
    silences.reserve(players.size());
    for (const auto& id : players) {
        silences.push_back({id, SilenceOf(check.data, id, now)});
    }
    if (MatchDocuments::IsDecided(*match)) {
        const bool bothGone = silences[0].duration > _settings.disconnectAfter &&
                              silences[1].duration > _settings.disconnectAfter;
        if (bothGone) {
            _context.closer.Close(check.id);
        }
        return;
    }
    // Marked first, so that a player who loses by disconnection was seen unstable even when
    // a late tick finds both limits passed at once.
    MarkUnstable(check, silences, now);
    if (const auto loser =
            DisconnectionRule::Loser(silences, _settings.disconnectAfter,
                                     Common::DocumentMembers::TextOf(*match, "turnPlayerId"))) {
        EndAsDisconnection(check.id, *match, *loser);
    }
}

// Gathers the changes for both players into one update and writes nothing when there are none. A
// player already flagged in the document is skipped, so a long silence does not rewrite the flag
// and its stamp on every tick.
void LivenessJob::MarkUnstable(const Store::StoredDocument& check,
                               const std::vector<DisconnectionRule::Silence>& silences,
                               const QDateTime& now) {
    std::vector<Store::FieldUpdate> updates;
    const auto stamp = Common::ServerTime::At(now);
    for (const auto& silence : silences) {
        if (silence.duration > _settings.unstableAfter &&
            !ConnectionCheckDocuments::IsUnstable(check.data, silence.playerId)) {
            for (auto& update : ConnectionCheckDocuments::Unstable(silence.playerId, stamp)) {
                updates.push_back(std::move(update));
            }
        }
    }
    if (!updates.empty()) {
        _context.store.Update({Common::Collections::ConnectionChecks, check.id}, updates,
                              Store::Unguarded());
    }
}

// The winner is stored before Close is called, because Close receives only the id and not the
// result.
void LivenessJob::EndAsDisconnection(const std::string& matchId, const Store::Json& match,
                                     const std::string& loser) {
    _context.store.Update(
        {Common::Collections::Matches, matchId},
        {{{"isDisconnected"}, true}, {{"winner"}, MatchDocuments::OpponentOf(match, loser)}},
        Store::Unguarded());
    _context.closer.Close(matchId);
}

}  // namespace Zelbar::Backend::Game::Liveness
