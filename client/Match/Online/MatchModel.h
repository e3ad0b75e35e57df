#pragma once

#include <QFuture>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "Common/Json.h"
#include "Common/SimpleMessageResponse.h"
#include "Match/MoveEntity.h"

namespace Zelbar::Match::Online {

// One's own move as the partial update of the match document that the backend checks it
// against, and how it leaves the match.
struct OwnMoveUpdate {
    QJsonObject updates;
    MoveOutcome outcome = MoveOutcome::TurnPassed;
    bool EndsMatch() const { return outcome != MoveOutcome::TurnPassed; }
};

// The backend operations on match documents. Writes that are harmless to repeat are made up
// to WriteAttempts times before their failure is reported; a retirement only once.
class MatchModel {
public:
    static inline const QString MatchesCollectionName = QStringLiteral("matches");
    static inline const QString EndedMatchedCollectionName = QStringLiteral("endedMatches");
    static inline const QString TimeUpFunction = QStringLiteral("v1_matchTimeUp");
    static inline const QString RetireFunction = QStringLiteral("v1_matchRetire");
    static constexpr int WriteAttempts = 3;

    static QFuture<std::optional<QJsonObject>> Lookup(const QString& matchId);
    // The room's current match only (ids recycle), or none when the room is closed.
    static QFuture<std::optional<QJsonObject>> LookupByRoomId(const QString& roomId);

    static QFuture<bool> JoinMatch(const QString& matchId, const QString& playerId);
    static QFuture<bool> Update(const QString& matchId, const QJsonObject& updates);
    static QFuture<bool> UpdateCanStart(const QString& matchId, const QString& playerId);
    static QFuture<bool> UpdateAsInvalidMatch(const QString& matchId);
    // The end report of a match decided by a move; no winner for a repetition.
    static QFuture<QJsonObject> EndMatch(const QString& matchId,
                                         const std::optional<QString>& winnerId);
    static QFuture<Zelbar::Common::SimpleMessageResponse> TimeUp(const QString& matchId,
                                                                 const QString& winner);
    static QFuture<Zelbar::Common::SimpleMessageResponse> Retire(const QString& matchId,
                                                                 const QString& winner);

    // The update of `move` by the player on turn in `match` (the document as stored, its
    // member order kept: the backend hashes positions in the order of `tokens`), who has
    // `timeLeft` after it. The moved token is written by its own path, as a whole `tokens`
    // written from a QJsonObject would come out in sorted order. Throws
    // Common::Backend::BackendError "illegal-move" for a move the position does not allow and
    // "bad-reply" for a document that is not a match.
    static OwnMoveUpdate MoveUpdateFor(const Zelbar::Common::Json& match, const MoveEntity& move,
                                       float timeLeft);
    // The same from a QJsonObject, right only when the stored `tokens` order is alphabetical.
    static OwnMoveUpdate MoveUpdateFor(const QJsonObject& match, const MoveEntity& move,
                                       float timeLeft);
};

}  // namespace Zelbar::Match::Online
