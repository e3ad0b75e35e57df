/*
 * Keeps analytics event names in one place as inline constants, so all including sources share the
 * same strings.
 */
#pragma once

#include <QString>

namespace Zelbar::Common {

struct AnalyticsCustomEvents {
    static inline const QString WarningDisconnected = QStringLiteral("warning_disconnected");
    static inline const QString WarningReturnMatchOverLimitation =
        QStringLiteral("warning_return_match_over_limitation");
    static inline const QString SavePeplay = QStringLiteral("save_replay");
};

}  // namespace Zelbar::Common
