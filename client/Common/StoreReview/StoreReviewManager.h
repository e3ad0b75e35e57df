#pragma once

#include <QString>
#include <functional>

#include "Common/StoreReviewEntity.h"

namespace Zelbar::Common {
class UserPreferences;
namespace UI {
class AlertPanel;
}
}  // namespace Zelbar::Common

namespace Zelbar::Common::StoreReview {

// Counts the player's wins and says when to ask for a store review: from the third counted
// win on, until the player has answered for good. Each result screen makes its own.
class StoreReviewManager {
public:
    static constexpr int PopupWinCount = 2;

    explicit StoreReviewManager(UserPreferences& preferences);

    bool ShouldShowPopUp() const;
    void IncrementWinCount();
    void ResetWinCount();
    void SetReviewed();
    const StoreReviewEntity& Entity() const { return _entity; }

    // The prompt in the given alert panel; `openReview` starts the store's review flow and
    // says whether it could (if not, the prompt comes again after the next wins).
    void ShowPrompt(UI::AlertPanel& alertPanel, const std::function<bool()>& openReview);

private:
    void Store();

    UserPreferences& _preferences;
    StoreReviewEntity _entity;
};

}  // namespace Zelbar::Common::StoreReview
