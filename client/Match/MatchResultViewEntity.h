#pragma once

#include <QString>
#include <optional>

namespace Zelbar::Match {

// How a match ended, as its view model learned it.
struct MatchResultViewEntity {
    bool IsWin = false;  // solo and online: the local player won; spectating: there is a winner
    bool IsRepetition = false;
    std::optional<QString> Reason;  // localised; none for an ordinary goal win
    bool IsPerfectGame = false;

    bool operator==(const MatchResultViewEntity&) const = default;
};

}  // namespace Zelbar::Match
