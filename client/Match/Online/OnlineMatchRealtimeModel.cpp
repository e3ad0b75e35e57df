#include "Match/Online/OnlineMatchRealtimeModel.h"

#include "Common/Backend/RetriedRequest.h"
#include "Common/DocumentStoreListener.h"
#include "Match/Online/MatchModel.h"

namespace Zelbar::Match::Online {

using Zelbar::Common::Backend::BackendError;

OnlineMatchRealtimeModel::OnlineMatchRealtimeModel(QObject* parent) : QObject(parent) {}

OnlineMatchRealtimeModel::~OnlineMatchRealtimeModel() {
    StopListening();
}

void OnlineMatchRealtimeModel::StartListening(const QString& matchId) {
    StopListening();
    _client = new Zelbar::Common::DocumentStoreListener(this);
    connect(_client, &Zelbar::Common::IBidirectionable::Received, this,
            &OnlineMatchRealtimeModel::Received);
    connect(_client, &Zelbar::Common::IBidirectionable::Failed, this,
            &OnlineMatchRealtimeModel::Failed);
    _client->Connect(MatchModel::MatchesCollectionName, matchId);
}

void OnlineMatchRealtimeModel::StopListening() {
    if (_client) {
        _client->Stop();
        delete _client.data();
    }
}

bool OnlineMatchRealtimeModel::IsListening() const {
    const auto* listener =
        qobject_cast<const Zelbar::Common::DocumentStoreListener*>(_client.data());
    return listener != nullptr && listener->IsListening();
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

}  // namespace Zelbar::Match::Online
