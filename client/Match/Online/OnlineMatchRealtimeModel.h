#pragma once

#include <QFuture>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <optional>

#include "Common/IBidirectionable.h"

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

Q_SIGNALS:
    void Received(const std::optional<QJsonObject>& match);
    // The listener was lost; StartListening again to follow the match.
    void Failed(const QString& reason);

private:
    QPointer<Zelbar::Common::IBidirectionable> _client;
};

}  // namespace Zelbar::Match::Online
