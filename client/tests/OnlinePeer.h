#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <optional>

#include "Common/Backend/BackendConnection.h"
#include "TestSupport.h"

namespace Zelbar::Tests {

// The other player of an online test: its own signed-in connection to the same backend,
// speaking the protocol directly, so one test process can hold both sides of a match.
class OnlinePeer {
public:
    explicit OnlinePeer(const QUrl& url) : _connection(url) {}

    bool SignIn() {
        if (!WaitFor(_connection.Open()) || !_connection.IsOpen()) {
            return false;
        }
        const auto reply = _connection.Request(QStringLiteral("signInAnonymously"));
        if (!WaitFor(reply) || ErrorOf(reply)) {
            return false;
        }
        _id = reply.result().value(QStringLiteral("userId")).toString();
        return !_id.isEmpty();
    }

    const QString& Id() const { return _id; }

    // The function's parsed answer, or none when the call failed.
    std::optional<QJsonObject> Call(const QString& name, const QJsonObject& params) {
        const auto reply = _connection.Request(
            QStringLiteral("call"),
            {{QStringLiteral("name"), name}, {QStringLiteral("params"), params}});
        if (!WaitFor(reply)) {
            return std::nullopt;
        }
        if (const auto error = ErrorOf(reply)) {
            qWarning("%s failed: %s %s", qPrintable(name), qPrintable(error->FunctionCode()),
                     qPrintable(error->Message()));
            return std::nullopt;
        }
        const auto data = reply.result().value(QStringLiteral("data")).toString().toUtf8();
        return QJsonDocument::fromJson(data).object();
    }

    bool Update(const QString& collection, const QString& id, const QJsonObject& updates) {
        const auto reply = _connection.Request(QStringLiteral("update"),
                                               {{QStringLiteral("collection"), collection},
                                                {QStringLiteral("docId"), id},
                                                {QStringLiteral("updates"), updates}});
        return WaitFor(reply) && !ErrorOf(reply);
    }

private:
    Common::Backend::BackendConnection _connection;
    QString _id;
};

}  // namespace Zelbar::Tests
