/*
 * Turns a picked 3D model into a tagged board object by reading two properties off the model.
 */
#include "Match/Board/BoardHit.h"

namespace Zelbar::Match::Board {

std::optional<BoardHit> BoardHit::FromPickedModel(const QObject* model) {
    if (model == nullptr) {
        return std::nullopt;
    }
    auto* object =
        qobject_cast<ComponentBaseObject*>(model->property("boardObject").value<QObject*>());
    const auto tag = MatchTagFromText(model->property("matchTag").toString().toStdString());
    // A model without a boardObject property gives a null pointer here and is turned down.
    if (object == nullptr || !tag) {
        return std::nullopt;
    }
    return BoardHit{*tag, object};
}

}  // namespace Zelbar::Match::Board
