#pragma once

#include <QString>

namespace Zelbar::Common {

// Analytics events and crash reports go to the backend's own collections and to the log.
// Neither is observed: a failed send must never disturb the caller.
class Analytics {
public:
    static void LogEvent(const QString& name);
    static void ReportCrash(const QString& message);
};

}  // namespace Zelbar::Common
