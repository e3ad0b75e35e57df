/*
 * Works out which fields of a stored match document an online move changes. The move is played on
 * a clone through MatchRules, and most new values are picked from the clone's document. The
 * resulting list of paths and values, outcome fields last, can be flattened into dotted names or
 * written straight into a document.
 */
#include "Match/Online/MoveUpdate.h"

#include "Common/Errors.h"
#include "Match/Json/JsonReader.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchRules.h"

namespace Zelbar::Match::Online {

using Zelbar::Common::Json;
using Zelbar::Match::Json::FloatToJson;
using Zelbar::Match::Json::MatchJsonCodec;

namespace {
// A move that ends the match writes no turnPlayerId, since the turn does not pass then. A plain
// goal writes isPerfectGame as false.
void AddOutcome(const std::string& mover, MoveOutcome outcome, const MatchEntity& after,
                std::vector<FieldChange>& changes) {
    switch (outcome) {
        case MoveOutcome::Repetition:
            changes.push_back({{"isRepetition"}, true});
            break;
        case MoveOutcome::Goal:
        case MoveOutcome::PerfectGame:
            changes.push_back({{"winner"}, mover});
            changes.push_back({{"isPerfectGame"}, outcome == MoveOutcome::PerfectGame});
            break;
        case MoveOutcome::TurnPassed:
            changes.push_back({{"turnPlayerId"}, after.turnPlayerId});
            break;
    }
}
}  // namespace

MoveUpdate MoveUpdate::For(const MatchEntity& match, const MoveEntity& move, float timeLeft) {
    // ApplyMove changes tokens in place, so it works on a clone and the caller's match stays as it
    // was.
    MatchEntity after = match.Clone();
    const std::string mover = match.turnPlayerId;
    const auto outcome = MatchRules::ApplyMove(after, move, timeLeft);
    const auto document = MatchJsonCodec::ToDocument(after);
    std::vector<FieldChange> changes = {
        {{"previousMovedToken"}, document["previousMovedToken"]},
        {{"players", mover, "timeLeft"}, FloatToJson(timeLeft)},
        // A list has no members to address: the whole of it is written. So is the token map,
        // whose order the positions hash follows.
        {{"records"}, document["records"]},
        {{"tokens"}, document["tokens"]},
        // Unlike the solo session, the online client counts the move that ends the match too.
        {{"turnCount"}, match.turnCount + 1},
    };
    AddOutcome(mover, outcome, after, changes);
    return MoveUpdate(std::move(changes), outcome, std::move(after));
}

Json MoveUpdate::ToUpdateMap() const {
    Json update = Json::object();
    for (const auto& change : _changes) {
        std::string dotted;
        for (const auto& name : change.path) {
            // A player id such as "a.b" would give "players.a.b.timeLeft", which reads as b nested
            // inside a.
            if (name.empty() || name.find('.') != std::string::npos) {
                throw Zelbar::Common::InvalidOperationError(
                    "the field name \"" + name + "\" cannot be written as a dotted path");
            }
            dotted += (dotted.empty() ? "" : ".") + name;
        }
        update[dotted] = change.value;
    }
    return update;
}

void MoveUpdate::ApplyTo(Json& document) const {
    for (const auto& change : _changes) {
        Json* current = &document;
        for (const auto& name : change.path) {
            // Anything on the way that is not an object is replaced by an empty one, losing its
            // old value; missing members are created by the lookup below.
            if (!current->is_object()) {
                *current = Json::object();
            }
            current = &(*current)[name];
        }
        *current = change.value;
    }
}

}  // namespace Zelbar::Match::Online
