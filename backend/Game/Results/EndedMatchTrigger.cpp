/*
 * Decides whether a client's end report may close its match. OnChange loads the match named by the
 * changed document's id, drops the report if that match is missing, closed, undecided or in
 * disagreement, and otherwise passes the id to the closer. The report only serves as a check, as
 * its winner is not handed on.
 */
#include "Game/Results/EndedMatchTrigger.h"

#include <QDebug>

#include "Game/Common/DocumentMembers.h"
#include "Game/Common/MatchDocuments.h"

namespace Zelbar::Backend::Game::Results {

namespace {
// A missing member reads the same as an explicit null, so a report without a winner agrees with a
// repetition.
Store::Json MemberOf(const Store::Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() ? *found : Store::Json();
}
}  // namespace

bool EndedMatchTrigger::Agrees(const std::string& matchId, const Store::Json& report,
                               const Store::Json& match) {
    if (!report.is_object() || MemberOf(report, "id") != Store::Json(matchId)) {
        return false;
    }
    const auto reported = MemberOf(report, "winner");
    if (Common::DocumentMembers::IsTrue(match, "isRepetition")) {
        return reported.is_null();
    }
    const auto winner = MemberOf(match, "winner");
    // A match with neither a repetition nor a winner text agrees with no report, not even one
    // whose winner is null.
    return winner.is_string() && reported == winner;
}

void EndedMatchTrigger::OnChange(const Store::DocumentChange& change) {
    if (!change.data) {
        return;
    }
    const auto& matchId = change.key.id;
    const auto match = Common::MatchDocuments::Load(_store, matchId);
    if (!match || Common::MatchDocuments::IsClosed(*match)) {
        return;
    }
    if (!Common::MatchDocuments::IsDecided(*match) || !Agrees(matchId, *change.data, *match)) {
        qInfo().noquote() << "ignored an end report that does not agree with match"
                          << QString::fromStdString(matchId);
        return;
    }
    _closer.Close(matchId);
}

}  // namespace Zelbar::Backend::Game::Results
