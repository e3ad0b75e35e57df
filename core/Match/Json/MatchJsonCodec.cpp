#include "Match/Json/MatchJsonCodec.h"

#include "Common/Errors.h"
#include "Common/LocalDateTime.h"
#include "Match/Json/JsonReader.h"

namespace Zelbar::Match::Json {

using Zelbar::Common::DecodeError;
using Zelbar::Common::Json;
using Zelbar::Common::LocalDateTime;

namespace {

Json OptionalText(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

Json TokenOrNull(const TokenPtr& token) {
    return token ? MatchJsonCodec::TokenToJson(*token) : Json(nullptr);
}

Json RecordToJson(const MatchRecordEntity& record) {
    Json json = Json::object();
    json["turn"] = record.turn;
    json["tokenTo"] = TokenOrNull(record.tokenTo);
    json["tokenFrom"] = TokenOrNull(record.tokenFrom);
    json["timeLeft"] = FloatToJson(record.timeLeft);
    json["positionsHash"] = record.positionsHash;
    return json;
}

template <class V, class Encode>
Json MapToJson(const Zelbar::Common::OrderedMap<V>& map, Encode encode) {
    Json json = Json::object();
    // Entries are added in map order, which the JSON object keeps, so reading them back restores
    // the same order.
    for (const auto& [key, value] : map) {
        json[key] = encode(value);
    }
    return json;
}

// Starts from a default player, so an absent member keeps its initial value. A player that is not
// an object is refused by the JsonReader constructor.
MatchPlayerEntity PlayerFromJson(const Json& value, const std::string& path) {
    const JsonReader in(value, path);
    MatchPlayerEntity player;
    in.Read("playerId", player.playerId);
    in.Read("name", player.name);
    in.Read("currentStreak", player.currentStreak);
    in.Read("ratingCurrent", player.ratingCurrent);
    in.Read("ratingNew", player.ratingNew);
    in.Read("isFirst", player.isFirst);
    in.Read("timeLeft", player.timeLeft);
    in.Read("isJoined", player.isJoined);
    in.Read("canStart", player.canStart);
    in.Read("currentGradeId", player.currentGradeId);
    in.Read("newGradeId", player.newGradeId);
    in.Read("isGradeUp", player.isGradeUp);
    in.Read("isGradeDown", player.isGradeDown);
    in.Read("tokenMoveType", player.tokenMoveType);
    in.Read("isShinyName", player.isShinyName);
    return player;
}

// An absent member and a null both mean no token; anything else must be a token object, or
// TokenFromJson throws with the path built here.
TokenPtr NullableToken(const JsonReader& in, const char* key) {
    const Json* value = in.Member(key);
    if (value == nullptr || value->is_null()) {
        return nullptr;
    }
    return MatchJsonCodec::TokenFromJson(*value, in.PathOf(key));
}

MatchRecordEntity RecordFromJson(const Json& value, const std::string& path) {
    const JsonReader in(value, path);
    MatchRecordEntity record;
    in.Read("turn", record.turn);
    record.tokenTo = NullableToken(in, "tokenTo");
    record.tokenFrom = NullableToken(in, "tokenFrom");
    in.Read("timeLeft", record.timeLeft);
    in.Read("positionsHash", record.positionsHash);
    return record;
}

// Returns null when there is nothing to read, so callers leave their target untouched. With
// nullable false, a JSON null is not let through and fails the type check instead.
const Json* ContainerMember(const JsonReader& in, const char* key, bool wantArray, bool nullable) {
    const Json* value = in.Member(key);
    if (value == nullptr || (value->is_null() && nullable)) {
        return nullptr;
    }
    if (wantArray ? !value->is_array() : !value->is_object()) {
        in.Fail(key, wantArray ? "an array" : "an object keyed by id");
    }
    return value;
}

template <class V, class Decode>
void ReadMap(const JsonReader& in, const char* key, bool nullable,
             Zelbar::Common::OrderedMap<V>& target, Decode decode) {
    if (const Json* value = ContainerMember(in, key, false, nullable)) {
        // Cleared only once the member is known to be an object, so a missing or null one keeps
        // the target's entries.
        target.Clear();
        target.Reserve(value->size());
        for (const auto& [entryKey, entry] : value->items()) {
            // The entry path grows here: "players" and the key "p" give "players.p", and a bad
            // name inside is reported as "players.p.name".
            target.Set(entryKey, decode(entry, in.PathOf(key) + "." + entryKey));
        }
    }
}

template <class V, class Decode>
void ReadList(const JsonReader& in, const char* key, std::vector<V>& target, Decode decode) {
    if (const Json* value = ContainerMember(in, key, true, true)) {
        target.clear();
        target.reserve(value->size());
        for (std::size_t i = 0; i < value->size(); ++i) {
            // List entries are named by index, as in "records[0]", whose token then has the path
            // "records[0].tokenTo".
            target.push_back(decode((*value)[i], in.PathOf(key) + "[" + std::to_string(i) + "]"));
        }
    }
}

}  // namespace

Json MatchJsonCodec::TokenToJson(const TokenEntity& token) {
    Json json = Json::object();
    json["id"] = token.id;
    json["playerId"] = token.playerId;
    json["positionX"] = token.positionX;
    json["positionY"] = token.positionY;
    json["positionZ"] = token.positionZ;
    json["isOnGoal"] = token.isOnGoal;
    json["height"] = token.height;
    json["jumpPower"] = token.jumpPower;
    json["moveType"] = OptionalText(token.moveType);
    return json;
}

// Each call makes a new token. A token that appears in tokens, in records and as
// previousMovedToken therefore comes back as separate objects, not as one shared object.
TokenPtr MatchJsonCodec::TokenFromJson(const Json& value, const std::string& path) {
    const JsonReader in(value, path);
    auto token = std::make_shared<TokenEntity>();
    in.Read("id", token->id);
    in.Read("playerId", token->playerId);
    in.Read("positionX", token->positionX);
    in.Read("positionY", token->positionY);
    in.Read("positionZ", token->positionZ);
    in.Read("isOnGoal", token->isOnGoal);
    in.Read("height", token->height);
    in.Read("jumpPower", token->jumpPower);
    in.Read("moveType", token->moveType);
    return token;
}

Json MatchJsonCodec::PlayerToJson(const MatchPlayerEntity& player) {
    Json json = Json::object();
    // These two texts can be null or empty with different meanings in storage; NullableToJson
    // keeps the difference so that either comes back as it was.
    json["playerId"] = NullableToJson(player.playerId);
    json["name"] = NullableToJson(player.name);
    json["currentStreak"] = player.currentStreak;
    json["ratingCurrent"] = player.ratingCurrent;
    json["ratingNew"] = player.ratingNew;
    json["isFirst"] = player.isFirst;
    json["timeLeft"] = FloatToJson(player.timeLeft);
    json["isJoined"] = player.isJoined;
    json["canStart"] = player.canStart;
    json["currentGradeId"] = OptionalText(player.currentGradeId);
    json["newGradeId"] = OptionalText(player.newGradeId);
    json["isGradeUp"] = player.isGradeUp;
    json["isGradeDown"] = player.isGradeDown;
    json["tokenMoveType"] = OptionalText(player.tokenMoveType);
    json["isShinyName"] = player.isShinyName;
    return json;
}

// Writes three nested arrays: columns, rows, then the stack on a square. An empty square gives an
// empty array, so the indices still match the board. Every element is dereferenced, so none may be
// null.
Json MatchJsonCodec::TokensMapToJson(const TokensMap& map) {
    Json columns = Json::array();
    for (const auto& column : map) {
        Json rows = Json::array();
        for (const auto& square : column) {
            Json stack = Json::array();
            for (const auto& element : square) {
                stack.push_back(TokenToJson(*element));
            }
            rows.push_back(std::move(stack));
        }
        columns.push_back(std::move(rows));
    }
    return columns;
}

// The result has the same members for every match, whatever is unset. ToSavedJson relies on this
// when it indexes the timestamps.
Json MatchJsonCodec::ToDocument(const MatchEntity& match) {
    Json json = Json::object();
    json["id"] = NullableToJson(match.id);
    json["season"] = match.season;
    json["type"] = NullableToJson(match.type);
    json["timeLimit"] = match.timeLimit;
    json["turnCount"] = match.turnCount;
    json["turnPlayerId"] = NullableToJson(match.turnPlayerId);
    json["previousMovedToken"] = TokenOrNull(match.previousMovedToken);
    json["players"] = MapToJson(match.players, PlayerToJson);
    json["winner"] = OptionalText(match.winner);
    json["isPerfectGame"] = match.isPerfectGame;
    json["isRetired"] = match.isRetired;
    json["isDisconnected"] = match.isDisconnected;
    json["startedAt"] = match.startedAt;
    json["endedAt"] = match.endedAt;
    json["isEnded"] = match.isEnded;
    json["roomId"] = OptionalText(match.roomId);
    Json obstacles = Json::array();
    for (const auto& obstacle : match.obstacles) {
        obstacles.push_back(TokenOrNull(obstacle));
    }
    json["obstacles"] = std::move(obstacles);
    json["createdAt"] = match.createdAt;
    Json records = Json::array();
    for (const auto& record : match.records) {
        records.push_back(RecordToJson(record));
    }
    json["records"] = std::move(records);
    json["tokens"] = MapToJson(match.tokens, TokenOrNull);
    json["isRepetition"] = match.isRepetition;
    json["freeMatchRuleId"] = OptionalText(match.freeMatchRuleId);
    json["boardType"] = NullableToJson(match.boardType);
    json["isInvalid"] = match.isInvalid;
    // An unset spectators map gives null and an empty one gives {}; FromDocument keeps the two
    // apart.
    json["spectators"] = match.spectators ? MapToJson(*match.spectators,
                                                      [](const SpectatorEntity& s) {
                                                          Json entry = Json::object();
                                                          entry["playerId"] = s.playerId;
                                                          return entry;
                                                      })
                                          : Json(nullptr);
    return json;
}

// The empty path makes top-level errors name just the member, such as "season". A failing read
// throws, so a partly filled match is never returned.
MatchEntity MatchJsonCodec::FromDocument(const Json& document) {
    const JsonReader in(document, "");
    MatchEntity match;
    in.Read("id", match.id);
    in.Read("season", match.season);
    in.Read("type", match.type);
    in.Read("timeLimit", match.timeLimit);
    in.Read("turnCount", match.turnCount);
    in.Read("turnPlayerId", match.turnPlayerId);
    match.previousMovedToken = NullableToken(in, "previousMovedToken");
    ReadMap(in, "players", true, match.players, PlayerFromJson);
    in.Read("winner", match.winner);
    in.Read("isPerfectGame", match.isPerfectGame);
    in.Read("isRetired", match.isRetired);
    in.Read("isDisconnected", match.isDisconnected);
    in.ReadOpaque("startedAt", match.startedAt);
    in.ReadOpaque("endedAt", match.endedAt);
    in.Read("isEnded", match.isEnded);
    in.Read("roomId", match.roomId);
    ReadList(in, "obstacles", match.obstacles, TokenFromJson);
    in.ReadOpaque("createdAt", match.createdAt);
    ReadList(in, "records", match.records, RecordFromJson);
    ReadMap(in, "tokens", true, match.tokens, TokenFromJson);
    in.Read("isRepetition", match.isRepetition);
    in.Read("freeMatchRuleId", match.freeMatchRuleId);
    in.Read("boardType", match.boardType);
    in.Read("isInvalid", match.isInvalid);
    // The map must exist before ReadMap can fill it, and creating it here lets an empty object
    // come back as an empty map. A missing or null member leaves the optional unset.
    if (ContainerMember(in, "spectators", false, true) != nullptr) {
        match.spectators.emplace();
        ReadMap(in, "spectators", true, *match.spectators,
                [](const Json& value, const std::string& path) {
                    SpectatorEntity spectator;
                    JsonReader(value, path).Read("playerId", spectator.playerId);
                    return spectator;
                });
    }
    for (const auto& [key, token] : match.tokens) {
        if (!token) {
            throw DecodeError("Member \"tokens." + key + "\" must be a token object");
        }
    }
    return match;
}

std::string MatchJsonCodec::ToSavedJson(const MatchEntity& match) {
    Json json = ToDocument(match);
    for (const char* key : {"startedAt", "endedAt", "createdAt"}) {
        // Replacing a value under an existing key keeps its place in the object, so the member
        // order stays that of the document form.
        json[key] = LocalDateTime::ToLocalText(json[key]);
    }
    // Added after the rest so that it comes last. It is derived from the match and FromDocument
    // never reads it, so editing it in a saved file has no effect on the loaded match.
    json["TokensMap"] = TokensMapToJson(match.TokensMap());
    return Dump(json);
}

MatchEntity MatchJsonCodec::FromSavedJson(std::string_view text) {
    return FromDocument(Parse(text));
}

Json MatchJsonCodec::Parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's own exception is turned into DecodeError, so callers handle bad syntax and
        // wrong members alike.
        throw DecodeError(std::string("Malformed JSON: ") + error.what());
    }
}

std::string MatchJsonCodec::Dump(const Json& value) {
    // The indent of -1 puts everything on one line, and false writes non-ASCII characters as UTF-8
    // instead of escapes.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Zelbar::Match::Json
