#pragma once

#include <QString>

namespace Zelbar::Common {

// State of the store review prompt, kept in the preferences.
struct StoreReviewEntity {
    int totalWin = 0;
    bool isReviewed = false;

    QString ToJsonText() const;  // members in the order totalWin, isReviewed
    bool operator==(const StoreReviewEntity&) const = default;
};

}  // namespace Zelbar::Common
