#pragma once

#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <optional>

#include "Common/Json.h"
#include "Match/MoveEntity.h"
#include "Match/Online/MatchModel.h"

namespace Zelbar::Common {
class DocumentStoreListener;
}

namespace Zelbar::Match::Online {

// The listener and write channel of one match document. Every state of the document arrives
// on Received (none when it does not exist), the client's own writes included.
class OnlineMatchRealtimeModel : public QObject {
    Q_OBJECT

public:
    explicit OnlineMatchRealtimeModel(QObject* parent = nullptr);
    ~OnlineMatchRealtimeModel() override;

    // Drops an earlier listener.
    void StartListening(const QString& matchId);
    void StopListening();
    bool IsListening() const;
    // A partial update of the document, made up to MatchModel::WriteAttempts times; fails
    // with "Call Send() after calling StartListening()" before listening.
    QFuture<bool> Send(const QJsonObject& updates);
    // The last state delivered, in the backend's member order; none before the first.
    const std::optional<Zelbar::Common::Json>& OrderedMatch() const { return _ordered; }
    // One's own move on the last state delivered (see MatchModel::MoveUpdateFor).
    OwnMoveUpdate MoveUpdateFor(const MoveEntity& move, float timeLeft) const;

Q_SIGNALS:
    void Received(const std::optional<QJsonObject>& match);
    // The listener was lost; StartListening again to follow the match.
    void Failed(const QString& reason);

private:
    void OnText(const QString& listenerId, const QByteArray& message);
    void OnReceived(const std::optional<QJsonObject>& match);

    QPointer<Zelbar::Common::DocumentStoreListener> _client;
    QHash<QString, QByteArray> _texts;  // last snapshot message per listener id
    QMetaObject::Connection _textConnection;
    std::optional<Zelbar::Common::Json> _ordered;
};

}  // namespace Zelbar::Match::Online
