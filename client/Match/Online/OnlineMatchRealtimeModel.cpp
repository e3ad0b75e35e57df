/*
 * Follows one match document and keeps its latest state in two forms: the QJsonObject passed on
 * with Received, and an ordered copy parsed from the raw snapshot text. OnText stores the raw text
 * per listener id, and OnReceived then picks the text of its own listener, so the text of a state
 * has to arrive before the state itself. MoveUpdateFor works on the ordered copy, and Send writes
 * through the current listener. Starting and stopping both clear what the previous listener left
 * behind.
 */
#include "Match/Online/OnlineMatchRealtimeModel.h"

#include "Common/Backend/RetriedRequest.h"
#include "Common/DocumentStoreClient.h"
#include "Common/DocumentStoreListener.h"

namespace Zelbar::Match::Online {

using Zelbar::Common::Backend::BackendError;

OnlineMatchRealtimeModel::OnlineMatchRealtimeModel(QObject* parent) : QObject(parent) {}

OnlineMatchRealtimeModel::~OnlineMatchRealtimeModel() {
    StopListening();
}

void OnlineMatchRealtimeModel::StartListening(const QString& matchId) {
    StopListening();
    _client = new Zelbar::Common::DocumentStoreListener(this);
    if (auto* store = Zelbar::Common::DocumentStoreClient::DocumentStore()) {
        // This signal belongs to the shared store and carries messages for other listeners too, so
        // the connection is kept for StopListening to cut and OnText filters by id.
        _textConnection = connect(store, &Zelbar::Common::Backend::BackendConnection::SnapshotText,
                                  this, &OnlineMatchRealtimeModel::OnText);
    }
    connect(_client, &Zelbar::Common::IBidirectionable::Received, this,
            &OnlineMatchRealtimeModel::OnReceived);
    connect(_client, &Zelbar::Common::IBidirectionable::Failed, this,
            &OnlineMatchRealtimeModel::Failed);
    // Connecting to the document comes last, so that the handlers above are in place for the first
    // snapshot.
    _client->Connect(MatchModel::MatchesCollectionName, matchId);
}

void OnlineMatchRealtimeModel::StopListening() {
    // The store outlives the listener, so this connection is cut by hand; the ones made on the
    // listener end when it is deleted. With nothing connected yet this does nothing.
    disconnect(_textConnection);
    _texts.clear();
    _ordered.reset();
    if (_client) {
        _client->Stop();
        // Deleting the listener also nulls the QPointer, so IsListening and Send see at once that
        // there is none.
        delete _client.data();
    }
}

bool OnlineMatchRealtimeModel::IsListening() const {
    return _client && _client->IsListening();
}

QFuture<bool> OnlineMatchRealtimeModel::Send(const QJsonObject& updates) {
    if (!_client) {
        return QtFuture::makeExceptionalFuture<bool>(
            BackendError(QStringLiteral("not-listening"),
                         QStringLiteral("Call Send() after calling StartListening()")));
    }
    return Zelbar::Common::Backend::RetriedRequest<bool>(
        [client = _client, updates]() -> QFuture<bool> {
            if (!client) {
                return QtFuture::makeExceptionalFuture<bool>(BackendError(
                    QStringLiteral("not-listening"), QStringLiteral("The listener was stopped")));
            }
            return client->Send(updates);
        },
        MatchModel::WriteAttempts);
}

void OnlineMatchRealtimeModel::OnText(const QString& listenerId, const QByteArray& message) {
    // Before the listen reply the id is not known yet: keep what comes until it is.
    if (_client && (_client->ListenerId().isEmpty() || _client->ListenerId() == listenerId)) {
        // A newer message replaces the older one under the same id.
        _texts.insert(listenerId, message);
    }
}

void OnlineMatchRealtimeModel::OnReceived(const std::optional<QJsonObject>& match) {
    const auto id = _client ? _client->ListenerId() : QString();
    const auto text = _texts.value(id);
    _texts.clear();  // what came for other listeners before the reply is of no use now
    _texts.insert(id, text);
    // Cleared first, so a missing document or unusable text leaves no ordered state from an
    // earlier snapshot.
    _ordered.reset();
    if (match && !text.isEmpty()) {
        // Parsing with exceptions off turns broken text into a value that fails the is_object
        // check.
        const auto message = Zelbar::Common::Json::parse(text.toStdString(), nullptr, false);
        if (message.is_object() && message.contains("data") && message["data"].is_object()) {
            _ordered = message["data"];
        }
    }
    // Emitted after the ordered copy is set, so a handler can call MoveUpdateFor on this very
    // state. It is emitted even when no ordered copy could be made.
    Q_EMIT Received(match);
}

OwnMoveUpdate OnlineMatchRealtimeModel::MoveUpdateFor(const MoveEntity& move,
                                                      float timeLeft) const {
    // Also the case after StopListening, or when the document does not exist.
    if (!_ordered) {
        throw BackendError(QStringLiteral("not-listening"),
                           QStringLiteral("No state of the match has arrived yet"));
    }
    return MatchModel::MoveUpdateFor(*_ordered, move, timeLeft);
}

}  // namespace Zelbar::Match::Online
