/*
 * Logs events and crash messages locally, then adds them to backend collections with the client's
 * current time, without waiting for the result.
 */
#include "Common/Analytics.h"

#include <QDateTime>

#include "Common/Backend/BackendError.h"
#include "Common/DocumentStoreClient.h"

namespace Zelbar::Common {

namespace {
void Write(const QString& collection, const QJsonObject& data) {
    // Without a document store the entry stays in the local log only.
    if (DocumentStoreClient::DocumentStore() == nullptr) {
        return;
    }
    // A failure ends here as a warning. The empty object is returned only because the handler must
    // supply the future's result type.
    DocumentStoreClient::Add(collection, data).onFailed([](const Backend::BackendError& error) {
        qWarning("Could not send to the backend: %s", error.what());
        return QJsonObject();
    });
}
}  // namespace

void Analytics::LogEvent(const QString& name) {
    qInfo("Analytics event %s", qPrintable(name));
    Write(QStringLiteral("analyticsEvents"),
          {{QStringLiteral("name"), name},
           {QStringLiteral("createdAt"),
            DocumentStoreClient::Timestamp(QDateTime::currentDateTime())}});
}

void Analytics::ReportCrash(const QString& message) {
    qCritical("Crash report: %s", qPrintable(message));
    Write(QStringLiteral("crashReports"),
          {{QStringLiteral("message"), message},
           {QStringLiteral("createdAt"),
            DocumentStoreClient::Timestamp(QDateTime::currentDateTime())}});
}

}  // namespace Zelbar::Common
