/*
 * Keeps one sorted list of records, filled from the current season's messages and from one lookup
 * per past season and type. The lookups run side by side and _waiting counts those still open; the
 * last answer publishes the list. Each load has a generation number, and a failure raises it, so
 * that the remaining answers of that load change nothing.
 */
#include "Title/TabMenu/Records/RecordsViewModel.h"

#include <algorithm>

#include "Common/Analytics.h"
#include "Common/DocumentStoreClient.h"

namespace Zelbar::Title::TabMenu::Records {

using Common::Player::RecordEntity;

namespace {
const QStringList RatedTypes = {QStringLiteral("standard"), QStringLiteral("variety")};
}

bool RecordsViewModel::ComesBefore(const RecordEntity& a, const RecordEntity& b) {
    // By number, so that season 10 comes before season 9.
    if (a.season != b.season) {
        return a.season > b.season;
    }
    return a.type > b.type;
}

void RecordsViewModel::Store(const RecordEntity& record) {
    // A record with the same identifier is replaced and not added again, so a second load after a
    // failed one leaves no duplicates.
    const auto same = std::find_if(_records.begin(), _records.end(), [&](const auto& kept) {
        return kept.Identifier() == record.Identifier();
    });
    if (same != _records.end()) {
        *same = record;
    } else {
        _records.append(record);
    }
    std::stable_sort(_records.begin(), _records.end(), ComesBefore);
}

void RecordsViewModel::SetCurrentRecord(const RecordEntity& record) {
    Store(record);
    // Before the past seasons are in, the record is only stored; Answered publishes it together
    // with them.
    if (_pastLoaded) {
        Q_EMIT Records(_records);
    }
}

void RecordsViewModel::GetPastRecords(const QString& playerId, int currentSeason) {
    // After a failure both flags are false, so the next call starts a new load.
    if (_loading || _pastLoaded) {
        return;
    }
    _loading = true;
    Q_EMIT IsLoadingChanged(true);
    const int generation = ++_generation;
    // With currentSeason 3 this is 3 * 2 = 6 lookups, for seasons 0 to 2. With currentSeason 0
    // there are none, and Answered ends the load at once.
    _waiting = currentSeason * static_cast<int>(RatedTypes.size());
    if (_waiting == 0) {
        Answered(generation);
        return;
    }
    ++_waiting;  // held until every lookup has been started
    for (int season = 0; season < currentSeason; ++season) {
        for (const auto& type : RatedTypes) {
            const auto path =
                QStringLiteral("recordSeasons/%1/recordTypes/%2/records").arg(season).arg(type);
            Common::DocumentStoreClient::GetOne<RecordEntity>(path, playerId)
                .then(this,
                      [this, generation](const std::optional<RecordEntity>& record) {
                          // A missing record is no error: nothing is stored, but the lookup still
                          // counts as answered below.
                          if (generation == _generation && record) {
                              Store(*record);
                          }
                          Answered(generation);
                      })
                .onFailed(this, [this, generation](const Common::Backend::BackendError& error) {
                    Failed(generation, error.Message());
                });
        }
    }
    Answered(generation);
}

void RecordsViewModel::Answered(int generation) {
    // The generation is compared first, so a late answer of an abandoned load does not lower the
    // count of a newer one.
    if (generation != _generation || --_waiting > 0) {
        return;
    }
    _loading = false;
    _pastLoaded = true;
    Q_EMIT Records(_records);
    Q_EMIT IsLoadingChanged(false);
}

void RecordsViewModel::Failed(int generation, const QString& message) {
    if (generation != _generation) {
        return;
    }
    ++_generation;  // the other answers of this load are not counted any more
    qCritical("A past season record lookup failed: %s", qPrintable(message));
    Common::Analytics::ReportCrash(QStringLiteral("A past season record lookup failed: ") +
                                   message);
    _loading = false;
    Q_EMIT IsLoadingChanged(false);
    Q_EMIT ErrorMessage(qtTrId("Alerts/ConnectionFailed"));
}

}  // namespace Zelbar::Title::TabMenu::Records
