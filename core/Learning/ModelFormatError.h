#pragma once

#include "Common/Errors.h"

namespace Zelbar::Learning {

// A model that this build cannot use: wrong magic or version, sizes that do not chain, a
// truncated body, non-finite numbers, or the wrong shape for the game.
class ModelFormatError : public Zelbar::Common::ZelbarError {
public:
    using ZelbarError::ZelbarError;
};

}  // namespace Zelbar::Learning
