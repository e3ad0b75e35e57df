/*
 * Reads and writes match documents through the document store, and reports time-up and retirement
 * through cloud functions. The request methods keep no state between calls and answer with
 * futures, so a failure reaches the caller through the future. JoinMatch and Update make a single
 * attempt, while the can-start, invalid-match, end-report and time-up requests go through
 * RetriedRequest. MoveUpdateFor sends nothing: it decodes the match, checks the move against it
 * and returns the partial update for the caller to send, throwing directly when either step fails.
 */
#include "Match/Online/MatchModel.h"

#include <QJsonDocument>
#include <exception>

#include "Common/Backend/RetriedRequest.h"
#include "Common/CloudFunctionClient.h"
#include "Common/DocumentStoreClient.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchRules.h"
#include "Match/Online/MoveUpdate.h"

namespace Zelbar::Match::Online {

using Zelbar::Common::CloudFunctionClient;
using Zelbar::Common::DocumentStoreClient;
using Zelbar::Common::SimpleMessageResponse;
using Zelbar::Common::Backend::BackendError;
using Zelbar::Common::Backend::RetriedRequest;

namespace {
QFuture<bool> RetriedUpdate(const QString& matchId, const QJsonObject& updates) {
    // Each attempt calls the lambda again for a new request, so it holds its own copies of the id
    // and the updates instead of the caller's references.
    return RetriedRequest<bool>(
        [matchId, updates] {
            return DocumentStoreClient::Update(MatchModel::MatchesCollectionName, matchId, updates);
        },
        MatchModel::WriteAttempts);
}

QJsonObject Concession(const QString& matchId, const QString& winner) {
    return {{QStringLiteral("matchId"), matchId}, {QStringLiteral("winner"), winner}};
}
}  // namespace

QFuture<std::optional<QJsonObject>> MatchModel::Lookup(const QString& matchId) {
    return DocumentStoreClient::GetOne(MatchesCollectionName, matchId);
}

QFuture<std::optional<QJsonObject>> MatchModel::LookupByRoomId(const QString& roomId) {
    return DocumentStoreClient::GetOne(DocumentStoreClient::GetCollectionRef(MatchesCollectionName)
                                           .WhereEqualTo(QStringLiteral("roomId"), roomId));
}

QFuture<bool> MatchModel::JoinMatch(const QString& matchId, const QString& playerId) {
    // The dotted key names a single field: for player "p1" it is "players.p1.isJoined", so the
    // update carries nothing about the other player.
    return Update(matchId, {{QStringLiteral("players.%1.isJoined").arg(playerId), true}});
}

QFuture<bool> MatchModel::Update(const QString& matchId, const QJsonObject& updates) {
    return DocumentStoreClient::Update(MatchesCollectionName, matchId, updates);
}

QFuture<bool> MatchModel::UpdateCanStart(const QString& matchId, const QString& playerId) {
    return RetriedUpdate(matchId, {{QStringLiteral("players.%1.canStart").arg(playerId), true}});
}

QFuture<bool> MatchModel::UpdateAsInvalidMatch(const QString& matchId) {
    // Both flags travel in one update, so no reader sees the match invalid but still running.
    return RetriedUpdate(matchId,
                         {{QStringLiteral("isInvalid"), true}, {QStringLiteral("isEnded"), true}});
}

QFuture<QJsonObject> MatchModel::EndMatch(const QString& matchId,
                                          const std::optional<QString>& winnerId) {
    // A missing winner is written as an explicit null, so the report has the "winner" field in
    // either case.
    const QJsonObject report{{QStringLiteral("id"), matchId},
                             {QStringLiteral("winner"),
                              winnerId ? QJsonValue(*winnerId) : QJsonValue(QJsonValue::Null)}};
    return RetriedRequest<QJsonObject>(
        [matchId, report] {
            // The match id is also the id of the report, so a repeated attempt writes the same
            // content to the same document and adds no second report.
            return DocumentStoreClient::Set(EndedMatchedCollectionName, matchId, report);
        },
        WriteAttempts);
}

QFuture<SimpleMessageResponse> MatchModel::TimeUp(const QString& matchId, const QString& winner) {
    // The backend answers a repeated time-up as the first, so a lost answer is safe to retry.
    return RetriedRequest<SimpleMessageResponse>(
        [matchId, winner] {
            return CloudFunctionClient::Request<SimpleMessageResponse>(TimeUpFunction,
                                                                       Concession(matchId, winner));
        },
        WriteAttempts);
}

QFuture<SimpleMessageResponse> MatchModel::Retire(const QString& matchId, const QString& winner) {
    // Without the retry wrapper, the first failure goes straight to the caller, who decides
    // whether to ask again.
    return CloudFunctionClient::Request<SimpleMessageResponse>(RetireFunction,
                                                               Concession(matchId, winner));
}

OwnMoveUpdate MatchModel::MoveUpdateFor(const QJsonObject& match, const MoveEntity& move,
                                        float timeLeft) {
    // QJsonObject keeps its keys sorted, so this text lists the tokens alphabetically whatever
    // order the store had.
    const auto text = QJsonDocument(match).toJson(QJsonDocument::Compact).toStdString();
    return MoveUpdateFor(Zelbar::Common::Json::parse(text), move, timeLeft);
}

OwnMoveUpdate MatchModel::MoveUpdateFor(const Zelbar::Common::Json& match, const MoveEntity& move,
                                        float timeLeft) {
    // Optional only so that it can be filled inside the try block; past the catch it always holds
    // a match.
    std::optional<MatchEntity> before;
    try {
        before = Json::MatchJsonCodec::FromDocument(match);
    } catch (const std::exception& error) {
        throw BackendError(BackendError::BadReply, QStringLiteral("Not a match document: ") +
                                                       QString::fromUtf8(error.what()));
    }
    // Legality is judged on the position before the move, so an illegal move throws before any
    // update is built.
    if (!MatchRules::IsLegal(*before, move)) {
        throw BackendError(QStringLiteral("illegal-move"),
                           QStringLiteral("The position does not allow this move"));
    }
    const auto update = MoveUpdate::For(*before, move, timeLeft);
    const auto wire = QString::fromStdString(update.ToUpdateMap().dump());
    // The update passes through text to get from the ordered JSON type to QJsonObject. The order
    // lost here does not matter, since the one moved token is addressed by its own path below.
    auto updates = QJsonDocument::fromJson(wire.toUtf8()).object();
    const auto tokenId = QString::fromStdString(move.tokenId);
    // Replaces the nested "tokens" object with a path to the moved token: for token "t1",
    // {"tokens": {"t1": X}} becomes {"tokens.t1": X}. The other top-level fields stay as they are.
    const auto tokens = updates.take(QStringLiteral("tokens")).toObject();
    updates.insert(QStringLiteral("tokens.") + tokenId, tokens.value(tokenId));
    return {updates, update.Outcome()};
}

}  // namespace Zelbar::Match::Online
