/*
 * Checks a finished practice match sent as JSON text and stores it for the player. Save goes
 * through raw size, decoding, the rules in CheckSavable, timestamp conversion, member names and
 * the size of the finished document, in that order. The store is written only after these have
 * passed, so a refused match changes nothing there.
 */
#include "Game/Players/SoloMatchArchive.h"

#include <QDateTime>

#include "Common/Constants.h"
#include "Common/Errors.h"
#include "Functions/FunctionFailure.h"
#include "Game/Common/GameCollections.h"
#include "Game/Common/ServerTime.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Store/DocumentPath.h"
#include "Store/DocumentStore.h"
#include "Store/DocumentValues.h"
#include "Store/MemberNames.h"

namespace Zelbar::Backend::Game::Players {

namespace {
using Zelbar::Match::MatchEntity;
using Zelbar::Match::Json::MatchJsonCodec;

// Device match ids are 32 hexadecimal digits; the bound only keeps document ids short.
constexpr std::size_t MaxMatchIdBytes = 64;

[[noreturn]] void Refuse(const char* code, const std::string& message) {
    throw Functions::FunctionFailure(code, message);
}

// Both caught error kinds become "invalid-argument" with their own text appended; other exceptions
// pass through unchanged. Refuse does not return, so the function needs no value after the catch
// blocks.
MatchEntity Decoded(const std::string& matchJson) {
    try {
        return MatchJsonCodec::FromSavedJson(matchJson);
    } catch (const Zelbar::Common::ZelbarError& error) {
        Refuse("invalid-argument", std::string("matchJson is not a saved match: ") + error.what());
    } catch (const nlohmann::json::exception& error) {
        Refuse("invalid-argument", std::string("matchJson is not a saved match: ") + error.what());
    }
}

// A repetition needs no winner. A winner id that is not one of the players does not count as an
// end.
bool HasEnded(const MatchEntity& match) {
    return match.isRepetition || (match.winner && match.players.Contains(*match.winner));
}

// The order decides which refusal the caller sees: a match of another type is reported as such
// before it is checked whether the caller played it.
void CheckSavable(const std::string& playerId, const MatchEntity& match) {
    if (match.type != Zelbar::Common::Constants::PracticeMatchType) {
        Refuse("invalid-argument", "only practice matches are saved, not \"" + match.type + "\"");
    }
    // The id becomes part of the document id, so it must be valid there as well. Its size is
    // counted in bytes: 64 pass, 65 are refused.
    if (match.id.empty() || match.id.size() > MaxMatchIdBytes ||
        !Store::DocumentPath::IsValidId(match.id)) {
        Refuse("invalid-argument", "the match id is missing or malformed");
    }
    if (match.players.size() != 2) {
        Refuse("invalid-argument", "a saved match has two players");
    }
    if (!match.players.Contains(playerId)) {
        Refuse("permission-denied", "the match was not played by the caller");
    }
    if (!HasEnded(match)) {
        Refuse("invalid-argument", "the match has not ended");
    }
}

// The device writes local date-times; the store keeps timestamps in its own form so that
// they sort. Texts that are not date-times are dropped.
Store::Json StoredTimestamp(const Store::Json& value) {
    if (!value.is_string()) {
        return nullptr;
    }
    Store::Json timestamp = {{"$timestamp", value}};
    // A result that tests true means the text was not accepted, and the member is then stored as
    // null.
    if (Store::DocumentValues::Normalise(timestamp, QDateTime::currentDateTimeUtc())) {
        return nullptr;
    }
    return timestamp;
}

Store::Json StoredMatch(const MatchEntity& match) {
    auto document = MatchJsonCodec::ToDocument(match);
    // Indexing a missing key yields null, so afterwards all three members exist, each as a
    // timestamp or as null.
    for (const char* key : {"startedAt", "endedAt", "createdAt"}) {
        document[key] = StoredTimestamp(document[key]);
    }
    return document;
}
}  // namespace

// The player id leads, so two players saving the same match get separate documents.
std::string SoloMatchArchive::DocumentId(const std::string& playerId, const std::string& matchId) {
    return playerId + "_" + matchId;
}

std::size_t SoloMatchArchive::MaxBytesFrom(const Store::Json& settings) {
    const auto found = settings.find("maxJsonBytes");
    // Parsed JSON holds a whole number without a minus sign as unsigned. A negative, fractional or
    // textual setting, or 0, gives the default of 256 * 1024 = 262144 bytes.
    if (found != settings.end() && found->is_number_unsigned() && found->get<std::size_t>() > 0) {
        return found->get<std::size_t>();
    }
    return DefaultMaxBytes;
}

void SoloMatchArchive::Save(const std::string& playerId, const std::string& matchJson) {
    const auto tooLarge = "the match is larger than " + std::to_string(_maxBytes) + " bytes";
    // Checked before decoding, so an oversized text is not parsed at all. A text of exactly the
    // limit passes.
    if (matchJson.size() > _maxBytes) {
        Refuse("invalid-argument", tooLarge);
    }
    const auto match = Decoded(matchJson);
    CheckSavable(playerId, match);
    const Store::Json document = {{"playerId", playerId},
                                  {"matchId", match.id},
                                  {"match", StoredMatch(match)},
                                  {"savedAt", Common::ServerTime::Now()}};
    // Player, token and spectator ids become member names of the stored match.
    if (auto refused = Store::MemberNames::FirstRefused(document["match"], "match")) {
        Refuse("invalid-argument", *refused);
    }
    // Decoding fills in every member, so a small text can grow; the bound holds for what is
    // kept, too.
    if (document.dump().size() > _maxBytes) {
        Refuse("invalid-argument", tooLarge);
    }
    _store.Set({Common::Collections::SoloMatches, DocumentId(playerId, match.id)}, document,
               Store::Unguarded());
}

}  // namespace Zelbar::Backend::Game::Players
