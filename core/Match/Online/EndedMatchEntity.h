#pragma once

#include <optional>
#include <string>

#include "Common/Json.h"

namespace Zelbar::Match::Online {

// Written under "endedMatches/{id}" when a client sees its match end; winner null is a draw.
struct EndedMatchEntity {
    std::string id;
    std::optional<std::string> winner;

    Zelbar::Common::Json ToDocument() const;
    static EndedMatchEntity FromDocument(const Zelbar::Common::Json& document);

    bool operator==(const EndedMatchEntity&) const = default;
};

}  // namespace Zelbar::Match::Online
