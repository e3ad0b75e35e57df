/*
 * Gathers what the records page shows and works out its titles, grade cell and counter rows afresh
 * on each read. Start ties the message bus and the view model to this object. Current records go
 * from the bus into the view model, which hands back one sorted list through its Records signal.
 * Activate starts the load of past seasons and Select moves the index within the list. Whatever is
 * shown about the chosen record is read through Shown, and Changed tells the page to read again.
 */
#include "Title/TabMenu/Records/RecordsController.h"

#include "Common/Authenticator.h"
#include "Common/MessageBus.h"
#include "Common/Player/PlayerManager.h"
#include "Common/Util/Grade.h"
#include "Title/RecordsMessage.h"
#include "Title/Start/StartMessage.h"
#include "Title/TabMenu/UpdatedPlayerNameMessage.h"

namespace Zelbar::Title::TabMenu::Records {

using Common::Player::PlayerManager;
using Common::Player::RecordEntity;
using Common::Util::Grade;

void RecordsController::Start() {
    auto& bus = Common::MessageBus::Default();
    // No Changed is emitted here: the view model emits Records itself once the past seasons are
    // loaded, and the handler of that signal refreshes the page.
    _disposables.Add(bus.Subscribe<RecordsMessage>([this](const RecordsMessage& message) {
        _viewModel.SetCurrentRecord(message.StandardRecordEntity);
        _viewModel.SetCurrentRecord(message.VarietyRecordEntity);
    }));
    _disposables.Add(bus.Subscribe<Start::StartMessage>([this](const Start::StartMessage& message) {
        _playerName = message.PlayerEntity.Name;
        Q_EMIT Changed();
    }));
    _disposables.Add(
        bus.Subscribe<UpdatedPlayerNameMessage>([this](const UpdatedPlayerNameMessage& message) {
            _playerName = message.UpdatedPlayer.Name;
            Q_EMIT Changed();
        }));
    _disposables.Add(connect(&_viewModel, &RecordsViewModel::Records, this,
                             [this](const QList<RecordEntity>& records) {
                                 // A new list can put another record at the old index, so the
                                 // selection goes back to the first one, which is the newest
                                 // season's.
                                 _records = records;
                                 _selected = 0;
                                 Q_EMIT Changed();
                             }));
    _disposables.Add(connect(&_viewModel, &RecordsViewModel::IsLoadingChanged, this,
                             [this] { Q_EMIT Changed(); }));
    _disposables.Add(
        connect(&_viewModel, &RecordsViewModel::ErrorMessage, this, [this](const QString& message) {
            // The records already held are left alone, so an error text can stand beside a list
            // that is still shown.
            _errorText = message;
            Q_EMIT Changed();
        }));
}

void RecordsController::OnDisable() {
    _disposables.Dispose();
}

void RecordsController::Activate() {
    // An earlier error goes away before the new try. When the past records are loaded or being
    // read, GetPastRecords returns at once and this Changed is the only effect.
    _errorText.clear();
    Q_EMIT Changed();
    _viewModel.GetPastRecords(Common::Authenticator::Singleton().GetUserId(),
                              PlayerManager::Instance().CurrentSeason());
}

void RecordsController::Select(int index) {
    // An index outside the list is dropped without a signal, so on an empty list no index is
    // accepted.
    if (index >= 0 && index < _records.size()) {
        _selected = index;
        Q_EMIT Changed();
    }
}

QString RecordsController::IndexTitle(const RecordEntity& record) {
    const auto type = record.type == u"standard"  ? qtTrId("Common/Standard")
                      : record.type == u"variety" ? qtTrId("Common/Variety")
                                                  : QString();
    return QStringLiteral("%1 %2 %3").arg(qtTrId("Common/Season")).arg(record.season).arg(type);
}

QStringList RecordsController::IndexTitles() const {
    QStringList titles;
    for (const auto& record : _records) {
        titles.append(IndexTitle(record));
    }
    return titles;
}

// Points into _records, so the result holds only until that list is replaced and must not be kept
// beyond the calling method. It is null while there are no records, because _selected is then 0
// and the size is 0 as well.
const RecordEntity* RecordsController::Shown() const {
    return _selected >= 0 && _selected < _records.size() ? &_records[_selected] : nullptr;
}

QString RecordsController::RankText(const RecordEntity& record, int currentSeason) {
    // A rank is shown for finished seasons only. With currentSeason 5, a season 5 record gives an
    // empty text, a season 4 record with finalRank 0 gives the calculating text, and one with
    // finalRank 12 of 300 gives 12 and 300 with their translated words.
    if (record.season >= currentSeason) {
        return {};
    }
    if (record.finalRank == 0) {
        //% "Calculating..."
        return qtTrId("Records/Calculating");
    }
    //% "Rank"
    return QStringLiteral("%1 %2 / %3 %4")
        .arg(record.finalRank)
        .arg(qtTrId("Records/RankPosition"))
        .arg(record.totalParticipant)
        //% "Players"
        .arg(qtTrId("Records/TotalParticipant"));
}

QVariantMap RecordsController::GradeCell() const {
    const auto* record = Shown();
    if (record == nullptr) {
        return {};
    }
    // Only the gradeId entry falls back to "0" for an id that Grade does not accept. The name, the
    // colour and the platinum flag are asked for with the record's own id.
    const auto gradeId = Grade::IsValid(record->gradeId) ? record->gradeId : QStringLiteral("0");
    // Season 0 had no grades and no ratings.
    return {
        {QStringLiteral("gradeVisible"), record->season != 0},
        {QStringLiteral("gradeId"), gradeId},
        {QStringLiteral("gradeName"), Grade::GetGradeName(record->gradeId)},
        {QStringLiteral("gradeColor"), Grade::GetGradeColor(record->gradeId)},
        {QStringLiteral("platinum"), Grade::IsPlatinum(record->gradeId)},
        {QStringLiteral("rating"), QString::number(record->rating)},
        {QStringLiteral("rankText"), RankText(*record, PlayerManager::Instance().CurrentSeason())}};
}

QVariantList RecordsController::Rows() const {
    const auto* record = Shown();
    if (record == nullptr) {
        return {};
    }
    const auto& r = *record;
    // The season decides which rows appear: 8 for seasons 0 and 1, 11 for season 2, and all 15
    // from season 3 on. The drawSplits flag covers the spectators row as well as the two draw
    // rows.
    const bool splits = r.season >= 3;
    const bool drawSplits = r.season >= 2;
    // The order of this table is the order of the rows on the page. A row that is not shown is
    // left out of the list altogether, so row positions differ between seasons.
    const struct {
        QString name;
        qint32 value;
        bool shown;
    } rows[] = {
        //% "Total Matches"
        {qtTrId("Records/Total"), r.total, true},
        //% "Wins"
        {qtTrId("Records/Win"), r.win, true},
        //% "Wins (First)"
        {qtTrId("Records/WinFirst"), r.winByFirst, splits},
        //% "Wins (Second)"
        {qtTrId("Records/WinSecond"), r.winBySecond, splits},
        //% "Losses"
        {qtTrId("Records/Lose"), r.lose, true},
        //% "Losses (First)"
        {qtTrId("Records/LoseFirst"), r.loseByFirst, splits},
        //% "Losses (Second)"
        {qtTrId("Records/LoseSecond"), r.loseBySecond, splits},
        //% "Draws"
        {qtTrId("Records/Draw"), r.draw, true},
        //% "Draws (First)"
        {qtTrId("Records/DrawFirst"), r.drawByFirst, drawSplits},
        //% "Draws (Second)"
        {qtTrId("Records/DrawSecond"), r.drawBySecond, drawSplits},
        //% "Rating"
        {qtTrId("Records/Rating"), r.rating, true},
        //% "Longest Streak"
        {qtTrId("Records/LongestStreak"), r.longestStreak, true},
        //% "Current Streak"
        {qtTrId("Records/CurrentStreak"), r.currentStreak, true},
        //% "Perfect Games"
        {qtTrId("Records/PerfectGame"), r.perfectGame, true},
        //% "Spectators"
        {qtTrId("Records/Spectators"), r.totalSpectators, drawSplits},
    };
    QVariantList list;
    for (const auto& row : rows) {
        if (row.shown) {
            list.append(QVariantMap{{QStringLiteral("name"), row.name},
                                    {QStringLiteral("value"), QString::number(row.value)}});
        }
    }
    return list;
}

}  // namespace Zelbar::Title::TabMenu::Records
