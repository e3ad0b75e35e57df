/*
 * Turns the result of a finished match into its JSON document and back, writing a draw as an
 * explicit null so that the winner field is present either way.
 */
#include "Match/Online/EndedMatchEntity.h"

#include "Match/Json/JsonReader.h"

namespace Zelbar::Match::Online {

Zelbar::Common::Json EndedMatchEntity::ToDocument() const {
    Zelbar::Common::Json json = Zelbar::Common::Json::object();
    json["id"] = id;
    json["winner"] = winner ? Zelbar::Common::Json(*winner) : Zelbar::Common::Json(nullptr);
    return json;
}

EndedMatchEntity EndedMatchEntity::FromDocument(const Zelbar::Common::Json& document) {
    const Json::JsonReader in(document, "");
    EndedMatchEntity entity;
    in.Read("id", entity.id);
    in.Read("winner", entity.winner);
    return entity;
}

}  // namespace Zelbar::Match::Online
