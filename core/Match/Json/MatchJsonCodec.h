#pragma once

#include <string>
#include <string_view>

#include "Common/Json.h"
#include "Match/MatchEntity.h"

namespace Zelbar::Match::Json {

// The two JSON forms of a match record.
// Document form: what the backend stores and sends. Members in declaration order, nulls written,
// timestamps passed through untouched; reading ignores unknown members and keeps defaults for
// missing ones.
// Saved-match form (solo save, replay file): the document form with timestamps as local ISO
// texts and a last member "TokensMap"; reading it ignores "TokensMap".
// Readers throw DecodeError naming the offending member.
class MatchJsonCodec {
public:
    static Zelbar::Common::Json ToDocument(const MatchEntity& match);
    static MatchEntity FromDocument(const Zelbar::Common::Json& document);

    static std::string ToSavedJson(const MatchEntity& match);
    static MatchEntity FromSavedJson(std::string_view text);

    static Zelbar::Common::Json TokenToJson(const TokenEntity& token);
    static TokenPtr TokenFromJson(const Zelbar::Common::Json& value, const std::string& path);
    static Zelbar::Common::Json TokensMapToJson(const TokensMap& map);
    static Zelbar::Common::Json PlayerToJson(const MatchPlayerEntity& player);

    // Parses outside JSON text within the default JsonLimits; throws JsonInputError (a
    // DecodeError).
    static Zelbar::Common::Json Parse(std::string_view text);
    // Compact text; invalid UTF-8 in texts is replaced rather than thrown on.
    static std::string Dump(const Zelbar::Common::Json& value);
};

}  // namespace Zelbar::Match::Json
