#pragma once

#include <QString>
#include <optional>

namespace Zelbar::Common {

// The online match the player can return to after the application was closed.
struct MatchInProgressEntity {
    static constexpr int LimitReturnTimes = 4;

    QString MatchId;
    float TimeLeft = 0.0f;
    int CurrentReturnTimes = 0;

    bool CanReturnMatch() const { return CurrentReturnTimes < LimitReturnTimes; }

    // Member order is fixed: MatchId, TimeLeft, CurrentReturnTimes.
    QString ToJsonText() const;
    static std::optional<MatchInProgressEntity> FromJsonText(const QString& text, bool* isValid);
    bool operator==(const MatchInProgressEntity&) const = default;
};

}  // namespace Zelbar::Common
