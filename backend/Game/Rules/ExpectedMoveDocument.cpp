/*
 * Builds the document a match should become through one move, from the state before it and the
 * server's replay of the move. Members the move does not touch keep their old values. The mover's
 * remaining time is the one input taken from the client's write.
 */
#include "Game/Rules/ExpectedMoveDocument.h"

#include "Match/Json/MatchJsonCodec.h"

namespace Zelbar::Backend::Game::Rules {

using Match::Json::MatchJsonCodec;

// The replay must already have appended its record, with both tokens set: the last record is read
// and both are dereferenced.
Store::Json ExpectedMoveDocument::NewRecord(const ReplayedMove& move,
                                            const Store::Json& writtenTimeLeft) {
    const auto& record = move.match.records.back();
    Store::Json json = Store::Json::object();
    json["turn"] = record.turn;
    json["tokenTo"] = MatchJsonCodec::TokenToJson(*record.tokenTo);
    json["tokenFrom"] = MatchJsonCodec::TokenToJson(*record.tokenFrom);
    // The very number the mover wrote as its time: both come from one clock reading.
    json["timeLeft"] = writtenTimeLeft;
    json["positionsHash"] = record.positionsHash;
    return json;
}

// A move that ends the match leaves turnPlayerId alone; only a passed turn changes it. A plain
// goal writes isPerfectGame as false explicitly.
void ExpectedMoveDocument::SetOutcome(const std::string& mover, const ReplayedMove& move,
                                      Store::Json& document) {
    switch (move.outcome) {
        case Match::MoveOutcome::Repetition:
            document["isRepetition"] = true;
            break;
        case Match::MoveOutcome::Goal:
        case Match::MoveOutcome::PerfectGame:
            document["winner"] = mover;
            document["isPerfectGame"] = move.outcome == Match::MoveOutcome::PerfectGame;
            break;
        case Match::MoveOutcome::TurnPassed:
            document["turnPlayerId"] = move.match.turnPlayerId;
            break;
    }
}

Store::Json ExpectedMoveDocument::Build(const std::string& mover, const Store::Json& before,
                                        const Store::Json& writtenTimeLeft,
                                        const ReplayedMove& move) {
    Store::Json document = before;
    // The token as it stands after the move; the same JSON serves as the previous moved token and
    // as its entry in tokens.
    const auto moved = MatchJsonCodec::TokenToJson(*move.match.tokens.At(move.tokenId));
    document["previousMovedToken"] = moved;
    document["players"][mover]["timeLeft"] = writtenTimeLeft;
    // Missing or null records become an empty array, ready for the first move.
    if (!document["records"].is_array()) {
        document["records"] = Store::Json::array();
    }
    document["records"].push_back(NewRecord(move, writtenTimeLeft));
    document["tokens"][move.tokenId] = moved;
    // Unlike the solo session, the online client counts the move that ends the match too.
    document["turnCount"] = move.turnCountBefore + 1;
    SetOutcome(mover, move, document);
    return document;
}

}  // namespace Zelbar::Backend::Game::Rules
