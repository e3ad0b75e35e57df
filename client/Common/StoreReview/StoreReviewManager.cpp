/*
 * Loads the review state once at construction, changes that copy and writes it back to the
 * preferences after each change, so the next manager built on them continues the count. The
 * prompt's three buttons end in either SetReviewed, which stops the prompt for good, or
 * ResetWinCount, which starts the count again.
 */
#include "Common/StoreReview/StoreReviewManager.h"

#include "Common/UI/AlertPanel.h"
#include "Common/UserPreferences.h"

namespace Zelbar::Common::StoreReview {

StoreReviewManager::StoreReviewManager(UserPreferences& preferences)
    : _preferences(preferences), _entity(preferences.GetStoreReview()) {}

bool StoreReviewManager::ShouldShowPopUp() const {
    // Strictly greater: with PopupWinCount at 2, totals 0 to 2 stay silent and 3 asks.
    return !_entity.isReviewed && _entity.totalWin > PopupWinCount;
}

void StoreReviewManager::IncrementWinCount() {
    ++_entity.totalWin;
    Store();
}

void StoreReviewManager::ResetWinCount() {
    _entity.totalWin = 0;
    Store();
}

void StoreReviewManager::SetReviewed() {
    _entity.isReviewed = true;
    Store();
}

void StoreReviewManager::Store() {
    _preferences.SetStoreReview(_entity);
}

void StoreReviewManager::ShowPrompt(UI::AlertPanel& alertPanel,
                                    const std::function<bool()>& openReview) {
    auto* panel = &alertPanel;
    // The actions keep `this` and the panel's address, so both must live as long as a button can
    // be tapped.
    alertPanel.SetTitleBodyActions(
        //% "Enjoying Zelbar?"
        qtTrId("StoreReview/StoreReviewTitle"),
        //% "Would you rate the game in the store?"
        qtTrId("StoreReview/StoreReviewBody"),
        //% "Review"
        UI::AlertAction{qtTrId("StoreReview/StoreReviewReviewButton"),
                        [this, panel, openReview] {
                            panel->Hide();
                            // An empty `openReview` counts as a failed one; calling it would
                            // throw.
                            if (openReview && openReview()) {
                                SetReviewed();
                            } else {
                                ResetWinCount();  // no store page to open: ask again later
                            }
                        }},
        //% "No thanks"
        UI::AlertAction{qtTrId("StoreReview/StoreReviewDenyButton"),
                        [this, panel] {
                            SetReviewed();
                            panel->Hide();
                        }},
        //% "Later"
        UI::AlertAction{qtTrId("StoreReview/StoreReviewLaterButton"), [this, panel] {
                            ResetWinCount();
                            panel->Hide();
                        }});
    alertPanel.Show();
}

}  // namespace Zelbar::Common::StoreReview
