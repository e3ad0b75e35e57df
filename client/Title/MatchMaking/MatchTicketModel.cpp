/*
 * Creates and deletes matchmaking tickets through the backend and turns changes of the watched
 * ticket document into signals. The pool id that CreateTicket yields is needed afterwards by both
 * StartListening and DeleteTicket, since tickets are stored per pool under the player id. One
 * listener is held at a time, and _paired records whether it has already seen a match id, which
 * decides how a vanished ticket is treated.
 */
#include "Title/MatchMaking/MatchTicketModel.h"

#include "Common/CloudFunctionClient.h"
#include "Common/DocumentStoreClient.h"
#include "Common/DocumentStoreListener.h"
#include "Common/Util/JsonText.h"

namespace Zelbar::Title::MatchMaking {

using Common::Util::JsonText;

std::optional<MatchTicketCreationResponseEntity> MatchTicketCreationResponseEntity::FromJson(
    const QJsonObject& object) {
    const auto pool = JsonText::ValueIgnoringCase(object, QStringLiteral("MatchTicketPoolId"));
    // An empty pool id is refused as well, because TicketsPath would build a path with an empty
    // segment from it.
    if (!pool.isString() || pool.toString().isEmpty()) {
        return std::nullopt;
    }
    return MatchTicketCreationResponseEntity{pool.toString()};
}

MatchTicketModel::MatchTicketModel(QObject* parent) : QObject(parent) {}

MatchTicketModel::~MatchTicketModel() {
    StopListening();
}

QString MatchTicketModel::TicketsPath(const QString& poolId) {
    // Pool "a" gives "matchTicketPools/a/matchTickets".
    return PoolsCollectionName + u'/' + poolId + u'/' + CollectionName;
}

QFuture<MatchTicketCreationResponseEntity> MatchTicketModel::CreateTicket(
    const QString& type, const QString& version, int season, const QString& tokenMoveType,
    bool isShinyName) {
    return Common::CloudFunctionClient::Request<MatchTicketCreationResponseEntity>(
        CreateTicketFunction, {{QStringLiteral("type"), type},
                               {QStringLiteral("version"), version},
                               {QStringLiteral("season"), season},
                               {QStringLiteral("tokenMoveType"), tokenMoveType},
                               {QStringLiteral("isShinyName"), isShinyName}});
}

QFuture<bool> MatchTicketModel::DeleteTicket(const QString& playerId, const QString& poolId) {
    return Common::DocumentStoreClient::DeleteOne(TicketsPath(poolId), playerId);
}

void MatchTicketModel::StartListening(const QString& poolId, const QString& playerId) {
    StopListening();
    // Reset for each new ticket; a value left from an earlier pairing would keep TicketGone from
    // being emitted for this one.
    _paired = false;
    _listener = new Common::DocumentStoreListener(this);
    connect(_listener, &Common::IBidirectionable::Received, this, &MatchTicketModel::OnTicket);
    connect(_listener, &Common::IBidirectionable::Failed, this, &MatchTicketModel::ListeningFailed);
    _listener->Connect(TicketsPath(poolId), playerId);
}

void MatchTicketModel::StopListening() {
    if (_listener) {
        _listener->Stop();
        // Deleting drops the listener's connections and clears the QPointer, so a repeated call,
        // such as the destructor's, does nothing.
        delete _listener.data();
    }
}

bool MatchTicketModel::IsListening() const {
    return _listener && _listener->IsListening();
}

void MatchTicketModel::OnTicket(const std::optional<QJsonObject>& ticket) {
    if (!ticket) {
        // Gone after it was paired is the owner's own deletion, not a reason to ask again.
        if (!_paired) {
            Q_EMIT TicketGone();
        }
        return;
    }
    const auto matchId = ticket->value(QStringLiteral("matchId")).toString();
    // A missing or non-text matchId also reads as empty: the ticket is still waiting.
    if (matchId.isEmpty()) {
        return;
    }
    // Set before the signal, so that a receiver that calls StartListening at once does not have
    // its reset of the flag overwritten.
    _paired = true;
    Q_EMIT MatchFound(matchId);
}

}  // namespace Zelbar::Title::MatchMaking
