#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QTimer>

#include "Common/SimpleMessageResponse.h"

namespace Zelbar::Common {
class UserPreferences;
}

namespace Zelbar::Match::Solo {

// How often a transient failure to save is tried again, the pause doubling each time.
struct SaveRetryPolicy {
    int maxAttempts = 4;
    int firstRetryMilliseconds = 2000;
};

// Sends finished solo matches to the backend. A match is kept in the preferences until the
// backend has taken it, so neither a lost connection nor quitting the app loses it: transient
// failures are retried with growing pauses, and matches kept from earlier runs go out first.
class SoloMatchModel : public QObject {
    Q_OBJECT

public:
    static inline const QString SaveFunction = QStringLiteral("v1_soloMatchSaveMatch");

    explicit SoloMatchModel(Zelbar::Common::UserPreferences& preferences,
                            SaveRetryPolicy retryPolicy = {}, QObject* parent = nullptr);

    // The one backend call: "matchJson" = the saved-match text.
    static QFuture<Zelbar::Common::SimpleMessageResponse> SaveSoloMatch(const QString& matchJson);

    // Keeps the match and starts sending whatever is kept.
    void Save(const QString& matchJson);
    // Sends the kept matches, oldest first.
    void Flush();
    int PendingCount() const;

Q_SIGNALS:
    void Saved(const QString& matchJson);
    // The backend could not be reached after every attempt; the match stays kept.
    void SaveDelayed(const QString& matchJson);
    // The backend refused the match for good; it is dropped.
    void SaveRefused(const QString& matchJson, const QString& reason);

private:
    void SendFirst();
    void OnFailed(const QString& matchJson, const QString& code, const QString& message);
    void Drop(const QString& matchJson);

    Zelbar::Common::UserPreferences& _preferences;
    SaveRetryPolicy _retryPolicy;
    QTimer _retryTimer;
    bool _sending = false;
    int _attempts = 0;
};

}  // namespace Zelbar::Match::Solo
