/*
 * Turns a request for a decision into an InvalidOperationError on the calling thread.
 */
#include "Match/Solo/AIs/LearningAI.h"

#include "Common/Errors.h"

namespace Zelbar::Match::Solo::AIs {

void LearningAI::MakeDecision() {
    throw Zelbar::Common::InvalidOperationError("Do not call this.");
}

}  // namespace Zelbar::Match::Solo::AIs
