#pragma once

#include <QFuture>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

namespace Zelbar::Common {
class DocumentStoreListener;
}

namespace Zelbar::Title::MatchMaking {

// The answer of "v5_createTicket": the pool the new ticket was put in.
struct MatchTicketCreationResponseEntity {
    QString MatchTicketPoolId;
    static std::optional<MatchTicketCreationResponseEntity> FromJson(const QJsonObject& object);
};

// Asks the backend for a matchmaking ticket and watches one's own ticket until the backend
// pairs it. A ticket that disappears while it waits (expired, or taken by a newer one) is
// reported, so the caller can ask for a new one instead of waiting for ever.
class MatchTicketModel : public QObject {
    Q_OBJECT

public:
    static inline const QString PoolsCollectionName = QStringLiteral("matchTicketPools");
    static inline const QString CollectionName = QStringLiteral("matchTickets");
    static inline const QString CreateTicketFunction = QStringLiteral("v5_createTicket");

    explicit MatchTicketModel(QObject* parent = nullptr);
    ~MatchTicketModel() override;

    static QString TicketsPath(const QString& poolId);
    static QFuture<MatchTicketCreationResponseEntity> CreateTicket(const QString& type,
                                                                   const QString& version,
                                                                   int season,
                                                                   const QString& tokenMoveType,
                                                                   bool isShinyName);
    static QFuture<bool> DeleteTicket(const QString& playerId, const QString& poolId);

    // Listens to the ticket `playerId` of the pool; an earlier listener is stopped.
    void StartListening(const QString& poolId, const QString& playerId);
    // Nothing is reported after this.
    void StopListening();
    bool IsListening() const;

Q_SIGNALS:
    // The backend paired the ticket; a later state still carrying the id reports it again.
    void MatchFound(const QString& matchId);
    // The ticket went while it was still waiting: ask for a new one.
    void TicketGone();
    // The listener was lost (connection or server); the ticket may still be waiting.
    void ListeningFailed(const QString& reason);

private:
    void OnTicket(const std::optional<QJsonObject>& ticket);

    QPointer<Common::DocumentStoreListener> _listener;
    bool _paired = false;
};

}  // namespace Zelbar::Title::MatchMaking
