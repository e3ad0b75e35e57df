/*
 * Turns any request for a move into an InvalidOperationError.
 */
#include "Learning/LearningAI.h"

#include "Common/Errors.h"

namespace Zelbar::Learning {

void LearningAI::MakeDecision() {
    throw Zelbar::Common::InvalidOperationError("Do not call this.");
}

}  // namespace Zelbar::Learning
