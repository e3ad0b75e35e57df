/*
 * Turns the two room requests into writes on one match document. Creating checks the rules, closes
 * the caller's waiting rooms, claims an id and stores a match with the creator as its one player.
 * Joining finds that match by its id and adds the second player's entry, tokens and start time as
 * field updates. Joins that find no room to enter are answered with an empty match id, while
 * refusals are thrown as a FunctionFailure.
 */
#include "Game/Rooms/RoomController.h"

#include "Common/Constants.h"
#include "Functions/FunctionFailure.h"
#include "Game/Common/FunctionParameters.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/Seasons.h"
#include "Game/Common/ServerTime.h"
#include "Game/Creation/LayoutPlacer.h"
#include "Game/Creation/MatchDocumentFactory.h"
#include "Game/Creation/SeatChoices.h"
#include "Game/Creation/SeatReader.h"
#include "Game/Creation/StartPositionRule.h"
#include "Game/Rooms/RoomLayoutCodec.h"
#include "Game/Rooms/RoomLayoutPlanner.h"
#include "Game/Rooms/RoomRulesEntity.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Store/DocumentStore.h"

namespace Zelbar::Backend::Game::Rooms {

namespace {
using Functions::FunctionFailure;
using Match::Json::MatchJsonCodec;

const std::string RoomType(Zelbar::Common::Constants::RoomMatchType);

std::string JoinAnswer(const std::string& matchId) {
    return Store::Json{{"MatchId", matchId}}.dump();
}

// The creator's entry is the first one of a room's players.
std::string CreatorOf(const Store::Json& room) {
    const auto& players = room.value("players", Store::Json::object());
    return players.empty() ? std::string() : players.begin().key();
}
}  // namespace

Functions::FunctionResult RoomController::Create(const Functions::Caller& caller,
                                                 const Store::Json& parameters) {
    const auto rules = RoomRulesEntity::Read(parameters);
    const auto choices = Creation::SeatChoices::Read(parameters, Common::Seasons::Current(_store));
    const auto plan = RoomLayoutPlanner::Plan(rules, _rng);
    if (!plan) {
        throw FunctionFailure("invalid-argument", "these rules leave a player without a move");
    }
    // Runs once the rules and the layout are accepted, so a request refused for them leaves a
    // waiting room alone, and before the count, so that room takes up no place. With a limit of 3,
    // a player with two joined rooms and one waiting comes to 2 and may create.
    _directory.AbandonWaitingRoomsOf(caller.userId);
    CheckOpenRooms(caller.userId);
    const auto seat = Creation::SeatReader::Read(_store, caller.userId, choices.season, RoomType,
                                                 choices.tokenMoveType, choices.isShinyName);
    // value_or evaluates its argument first, so a side is drawn even when the rules already name
    // one.
    const bool creatorFirst = rules.isFirst.value_or(std::bernoulli_distribution(0.5)(_rng));
    const Creation::MatchTerms terms{RoomType, choices.season, rules.timeLimit, std::nullopt};
    auto match = Creation::MatchDocumentFactory::Build(terms, *plan, {{seat, creatorFirst}});
    // An id no open room shows may still be taken by a room another instance is creating
    // now: only the claim tells. Rooms stored before there were claims are found by the query.
    match.roomId = _picker.Pick(_rng, [this, &match](const std::string& id) {
        // The query comes first and || stops on a taken id, so a claim is tried only for an id
        // that no open room shows. A claim that succeeds makes this false, which ends the search.
        return _directory.IsTaken(id) || !_claims.Claim(id, match.id);
    });
    if (!match.roomId) {
        throw FunctionFailure("resource-exhausted", "every room id is in use; try again later");
    }
    auto document = Creation::MatchDocumentFactory::ToDocument(match);
    document[RoomLayoutCodec::Member] = RoomLayoutCodec::ToJson(*plan);
    _store.Set({Common::Collections::Matches, match.id}, document, Store::Unguarded());
    return Store::Json{{"RoomId", *match.roomId}, {"MatchId", match.id}}.dump();
}

Functions::FunctionResult RoomController::Join(const Functions::Caller& caller,
                                               const Store::Json& parameters) {
    const auto roomId = Common::FunctionParameters(parameters).String("roomId");
    // A malformed id throws here, before the allowance is looked at, and costs no guess.
    if (!RoomIdPicker::IsRoomId(roomId)) {
        Common::FunctionParameters::Fail("the parameter \"roomId\" must be five digits");
    }
    const auto choices = Creation::SeatChoices::Read(parameters, Common::Seasons::Current(_store));
    // Checked before the lookup: a guesser refused only on misses would still learn the hits.
    if (!_guesses.Allows(caller.userId, caller.address)) {
        throw FunctionFailure("rate-limited",
                              "too many room ids tried without a room; wait a few minutes");
    }
    const auto room = _directory.CurrentRoom(roomId);
    if (!room) {
        return Missed(caller);
    }
    // The creator's own room is no room to join; the client shows that as a missing room.
    if (CreatorOf(room->data) == caller.userId) {
        // Returned directly and not through Missed, so the creator's own id costs no guess.
        return JoinAnswer("");
    }
    const auto& players = room->data.value("players", Store::Json::object());
    // Must come before the size test, which would treat the joiner's own full room as a miss.
    if (players.contains(caller.userId)) {
        return JoinAnswer(room->id);  // a repeated request of the joiner
    }
    if (players.size() >= 2) {
        return Missed(caller);
    }
    // Placed after the repeated request, so a joiner already at the limit still gets that answer.
    // Joining abandons nothing: a waiting room of the joiner's own counts here.
    CheckOpenRooms(caller.userId);
    Seat(*room, caller.userId, choices);
    return JoinAnswer(room->id);
}

void RoomController::CheckOpenRooms(const std::string& playerId) {
    if (_directory.OpenRoomsOf(playerId) >= _maxOpenRooms) {
        throw FunctionFailure("resource-exhausted", "you have " + std::to_string(_maxOpenRooms) +
                                                        " open rooms; finish or leave one first");
    }
}

std::string RoomController::Missed(const Functions::Caller& caller) {
    _guesses.Take(caller.userId, caller.address);
    return JoinAnswer("");
}

// Works on a decoded copy of the match and stores only what was added to it. The one write is the
// last step, so a throw on the way leaves the room waiting as it was.
void RoomController::Seat(const Store::StoredDocument& room, const std::string& playerId,
                          const Creation::SeatChoices& choices) {
    auto match = MatchJsonCodec::FromDocument(room.data);
    const bool joinerFirst = !match.players.At(CreatorOf(room.data)).isFirst;
    auto seat = Creation::SeatReader::Read(_store, playerId, choices.season, RoomType,
                                           choices.tokenMoveType, choices.isShinyName);
    seat.isJoined = true;
    const auto entry =
        Creation::MatchDocumentFactory::EntryOf({seat, joinerFirst}, match.timeLimit);
    match.players.Set(playerId, entry);
    // Marks where the joiner's tokens begin, since they are placed after the creator's. With 6
    // tokens a side, this is 6 and the loop below writes entries 6 to 11.
    const auto before = match.tokens.size();
    Creation::LayoutPlacer::PlaceSide(match, RoomLayoutCodec::FromMatch(room.data), playerId,
                                      joinerFirst, choices.tokenMoveType);
    if (!Creation::StartPositionRule::BothSidesCanMove(match)) {
        throw FunctionFailure("failed-precondition", "the room's match cannot be played");
    }
    std::vector<Store::FieldUpdate> updates{
        {{"players", playerId}, MatchJsonCodec::PlayerToJson(entry)}};
    for (std::size_t i = before; i < match.tokens.size(); ++i) {
        const auto& [id, token] = match.tokens.EntryAt(i);
        updates.push_back({{"tokens", id}, MatchJsonCodec::TokenToJson(*token)});
    }
    // A creator who moves first already has the turn from creation, so it is written only for a
    // joiner.
    if (joinerFirst) {
        updates.push_back({{"turnPlayerId"}, playerId});
    }
    // RoomExpiry counts from this time when it is later than createdAt, so a join gives the room a
    // full limit again.
    updates.push_back({{"startedAt"}, Common::ServerTime::Now()});
    _store.Update({Common::Collections::Matches, room.id}, updates, Store::Unguarded());
}

}  // namespace Zelbar::Backend::Game::Rooms
