/*
 * Keeps a queue of finished matches in the preferences and sends them one at a time. Save and
 * Flush start the queue, SendFirst sends its head, and success or a final refusal removes that
 * entry and moves on to the next. A transient failure keeps the entry and either starts the retry
 * timer or, once the attempts are used up, leaves the queue waiting for the next Save or Flush.
 * _sending and the active timer together ensure that Flush does not start a second run.
 */
#include "Match/Solo/SoloMatchModel.h"

#include <QJsonObject>

#include "Common/Backend/BackendError.h"
#include "Common/CloudFunctionClient.h"
#include "Common/UserPreferences.h"

namespace Zelbar::Match::Solo {

namespace {
// Failures that say nothing about the match itself: the same request may pass later.
bool IsTransient(const QString& code) {
    using Zelbar::Common::Backend::BackendError;
    // A code not listed here counts as a refusal and costs the match its place in the queue.
    return code == BackendError::ConnectionLost || code == BackendError::Timeout ||
           code == u"not-ready" || code == u"unavailable" || code == u"unauthenticated" ||
           code == u"internal" || code == u"resource-exhausted";
}
}  // namespace

SoloMatchModel::SoloMatchModel(Zelbar::Common::UserPreferences& preferences,
                               SaveRetryPolicy retryPolicy, QObject* parent)
    : QObject(parent), _preferences(preferences), _retryPolicy(retryPolicy) {
    _retryTimer.setSingleShot(true);
    connect(&_retryTimer, &QTimer::timeout, this, &SoloMatchModel::SendFirst);
}

QFuture<Zelbar::Common::SimpleMessageResponse> SoloMatchModel::SaveSoloMatch(
    const QString& matchJson) {
    return Zelbar::Common::CloudFunctionClient::Request<Zelbar::Common::SimpleMessageResponse>(
        SaveFunction, QJsonObject{{QStringLiteral("matchJson"), matchJson}});
}

void SoloMatchModel::Save(const QString& matchJson) {
    auto pending = _preferences.GetPendingSoloMatches();
    // The text itself is the key, so saving an identical match twice keeps one entry.
    if (!pending.contains(matchJson)) {
        pending.append(matchJson);
        _preferences.SetPendingSoloMatches(pending);
    }
    Flush();
}

void SoloMatchModel::Flush() {
    // A run in progress or a pending retry will reach newly added entries by itself. Going on here
    // would also reset the attempt count and cut the pause short.
    if (_sending || _retryTimer.isActive()) {
        return;
    }
    _attempts = 0;
    SendFirst();
}

int SoloMatchModel::PendingCount() const {
    return static_cast<int>(_preferences.GetPendingSoloMatches().size());
}

void SoloMatchModel::SendFirst() {
    const auto pending = _preferences.GetPendingSoloMatches();
    if (pending.isEmpty()) {
        return;
    }
    // The entry is only read, not removed, so quitting during the request leaves it stored.
    const QString matchJson = pending.first();
    _sending = true;
    ++_attempts;
    // Passing this as context runs the handlers on this object's thread. The second failure
    // handler takes exceptions that are not BackendError and reports them as internal, which
    // counts as transient.
    SaveSoloMatch(matchJson)
        .then(this,
              [this, matchJson](const Zelbar::Common::SimpleMessageResponse&) {
                  _sending = false;
                  _attempts = 0;
                  Drop(matchJson);
                  Q_EMIT Saved(matchJson);
                  SendFirst();
              })
        .onFailed(this,
                  [this, matchJson](const Zelbar::Common::Backend::BackendError& error) {
                      OnFailed(matchJson, error.Code(), error.Message());
                  })
        .onFailed(this, [this, matchJson] {
            OnFailed(matchJson, QStringLiteral("internal"), QStringLiteral("Unexpected failure"));
        });
}

void SoloMatchModel::OnFailed(const QString& matchJson, const QString& code,
                              const QString& message) {
    _sending = false;
    qWarning("Saving the solo match failed (%s): %s", qPrintable(code), qPrintable(message));
    if (!IsTransient(code)) {
        Drop(matchJson);
        Q_EMIT SaveRefused(matchJson, message);
        // The next match starts with its full number of attempts.
        _attempts = 0;
        SendFirst();
        return;
    }
    if (_attempts >= _retryPolicy.maxAttempts) {
        Q_EMIT SaveDelayed(matchJson);
        return;  // kept; the next Save or Flush tries again
    }
    // The shift doubles the pause: with the defaults, failures 1, 2 and 3 wait 2000, 4000 and 8000
    // ms, and the fourth ends in SaveDelayed.
    _retryTimer.start(_retryPolicy.firstRetryMilliseconds << (_attempts - 1));
}

void SoloMatchModel::Drop(const QString& matchJson) {
    auto pending = _preferences.GetPendingSoloMatches();
    pending.removeAll(matchJson);
    _preferences.SetPendingSoloMatches(pending);
}

}  // namespace Zelbar::Match::Solo
