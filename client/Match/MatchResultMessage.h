#pragma once

#include <QString>
#include <optional>

namespace Zelbar::Match {

// What a match controller hands to its result screen over the message bus. Online and
// spectating screens publish their own subclass; the bus delivers by exact type.
struct MatchResultMessage {
    bool IsRepetition = false;
    bool IsWin = false;
    std::optional<QString> ResultReason;  // localised
    bool IsPerfectGame = false;

    bool operator==(const MatchResultMessage&) const = default;
};

}  // namespace Zelbar::Match
