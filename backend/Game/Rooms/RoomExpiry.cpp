/*
 * Keeps a map from match ids to the time their unplayed rooms fall due, and closes the rooms whose
 * time has come. The change feed drives OnChange and Note, which set, move or drop entries, and
 * the first Run adds the rooms already stored. Run only picks candidates from the map; Close tests
 * the stored document again during the update, since the map may lag behind it.
 */
#include "Game/Rooms/RoomExpiry.h"

#include "Common/Constants.h"
#include "Game/Common/DocumentMembers.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/MatchDocuments.h"
#include "Game/Common/ServerTime.h"

namespace Zelbar::Backend::Game::Rooms {

namespace {
const std::string RoomType(Zelbar::Common::Constants::RoomMatchType);

bool IsUnplayedRoom(const Store::Json& match) {
    const auto records = match.find("records");
    return Common::DocumentMembers::TextOf(match, "type") == RoomType &&
           !Common::MatchDocuments::IsClosed(match) &&
           (records == match.end() || !records->is_array() || records->empty());
}

// The room's last start: its creation, or the join when someone has joined.
std::optional<QDateTime> StartOf(const Store::Json& match) {
    auto created = Common::ServerTime::TimeOf(match.value("createdAt", Store::Json()));
    auto joined = Common::ServerTime::TimeOf(match.value("startedAt", Store::Json()));
    // Without a creation time the join time is the answer, and it may be empty too; Note then
    // drops the room.
    if (!created || (joined && *joined > *created)) {
        return joined;
    }
    return created;
}
}  // namespace

RoomExpiry::RoomExpiry(Store::DocumentStore& store, Store::ChangeFeed& feed,
                       std::chrono::milliseconds limit)
    : _store(store), _limit(limit) {
    // The observer keeps this pointer, so the object must live as long as the feed can call it.
    feed.AddCollectionObserver([this](const Store::DocumentChange& change) { OnChange(change); });
}

void RoomExpiry::OnChange(const Store::DocumentChange& change) {
    if (change.key.collection != Common::Collections::Matches) {
        return;
    }
    if (change.data) {
        Note(change.key.id, *change.data);
    } else {
        _due.erase(change.key.id);
    }
}

void RoomExpiry::Note(const std::string& matchId, const Store::Json& match) {
    const auto start = IsUnplayedRoom(match) ? StartOf(match) : std::nullopt;
    if (start) {
        _due[matchId] = start->addMSecs(_limit.count());
    } else {
        _due.erase(matchId);
    }
}

void RoomExpiry::Run() {
    if (!_loaded) {
        _loaded = true;
        for (const auto& room : _store.Query({Common::Collections::Matches,
                                              {{{"type"}, RoomType}, {{"isEnded"}, false}},
                                              std::nullopt})) {
            Note(room.id, room.data);
        }
    }
    const auto now = QDateTime::currentDateTimeUtc();
    // Collected first because Close and the loop below erase from _due, which would invalidate the
    // iterator of a loop still walking it.
    std::vector<std::string> due;
    for (const auto& [matchId, at] : _due) {
        if (at <= now) {
            due.push_back(matchId);
        }
    }
    for (const auto& matchId : due) {
        // A room whose state moved on stays noted from its change, if it is still unplayed.
        if (Close(matchId)) {
            _due.erase(matchId);
        }
    }
}

bool RoomExpiry::Close(const std::string& matchId) {
    bool movedOn = false;
    const auto stillDue = [&](const std::optional<Store::Json>& before,
                              const std::optional<Store::Json>&) {
        if (!before) {
            throw Store::StoreError("not-found", "the room is gone");
        }
        // Worked out anew from the document being updated. With a limit of 10 minutes, a room made
        // at 12:00 and joined at 12:09 is due at 12:19, so a close tried at 12:10 is refused.
        const auto start = IsUnplayedRoom(*before) ? StartOf(*before) : std::nullopt;
        if (!start || start->addMSecs(_limit.count()) > QDateTime::currentDateTimeUtc()) {
            movedOn = true;
            throw Store::StoreError("failed-precondition", "the room is no longer due");
        }
    };
    try {
        _store.Update({Common::Collections::Matches, matchId},
                      {{{"isInvalid"}, true}, {{"isEnded"}, true}}, stillDue);
    } catch (const Store::StoreError&) {
        // Both refusals arrive as a StoreError; the flag tells a room that moved on, whose entry
        // stays, from one that is gone.
        if (!movedOn) {
            _due.erase(matchId);  // gone: nothing to close
        }
        return false;
    }
    return true;
}

}  // namespace Zelbar::Backend::Game::Rooms
