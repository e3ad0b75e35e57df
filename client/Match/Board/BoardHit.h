#pragma once

#include <QObject>
#include <optional>

#include "Match/Board/ComponentBaseObject.h"
#include "Match/MatchTag.h"

namespace Zelbar::Match::Board {

// What a ray hit on the board: the tag the hit model carries, by its description text, and the
// board object behind the model.
struct BoardHit {
    MatchTag Tag;
    ComponentBaseObject* Object;

    // None for a model that is not a touchable board object.
    static std::optional<BoardHit> FromPickedModel(const QObject* model);
};

}  // namespace Zelbar::Match::Board
