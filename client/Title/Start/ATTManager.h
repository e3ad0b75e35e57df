#pragma once

#include <QObject>

namespace Zelbar::Title::Start {

// Tracking consent: not needed on the desktop, so the request completes at once.
class ATTManager : public QObject {
    Q_OBJECT

public:
    static inline const QString attMinVersion = QStringLiteral("14.5");
    using QObject::QObject;

    bool NeedATTRequest() const { return false; }
    void RequestATTAuthorization() { Q_EMIT CompleteRequestATT(true); }

Q_SIGNALS:
    void CompleteRequestATT(bool authorized);
};

}  // namespace Zelbar::Title::Start
