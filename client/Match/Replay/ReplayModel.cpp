/*
 * Keeps matches in a single JSON file that is read whole and rewritten whole. SaveMatch and
 * DeleteMatch take the list from LoadReplay, change it in memory and pass it to Write, which gets
 * its text from Encode. A file that cannot be opened or parsed is first renamed by MoveAside, so
 * the write that follows starts a new store and the damaged bytes stay on disk. The folder
 * override is the one piece of state shared between calls.
 */
#include "Match/Replay/ReplayModel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "Common/Errors.h"
#include "Match/Json/MatchJsonCodec.h"

namespace Zelbar::Match::Replay {

using Json::MatchJsonCodec;

namespace {
// A function-local static is built on first use, so static initialisation order does not matter.
QString& Folder() {
    static QString folder;
    return folder;
}
}  // namespace

QString ReplayModel::FullPath() {
    if (Folder().isEmpty()) {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    return Folder();
}

void ReplayModel::SetFullPath(const QString& folder) {
    Folder() = folder;
}

std::string ReplayModel::Encode(const std::vector<MatchEntity>& matches) {
    std::string text = "{\"Matches\":[";
    for (std::size_t i = 0; i < matches.size(); ++i) {
        // The comma goes before each match but the first: two matches a and b give
        // {"Matches":[a,b]}, none gives an empty list.
        text += (i == 0 ? "" : ",") + MatchJsonCodec::ToSavedJson(matches[i]);
    }
    return text + "]}\n";
}

QString ReplayModel::MoveAside(const QString& why) {
    auto aside = FilePath() + QStringLiteral(".damaged-") +
                 QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    qCritical("The replay store %s is unreadable (%s)", qPrintable(FilePath()), qPrintable(why));
    // QFile::rename does not overwrite an existing file, so a name already taken ends in the throw
    // below.
    if (!QFile::rename(FilePath(), aside)) {
        // Kept where it is: a later save fails rather than overwrite it.
        throw ReplayStoreError("The damaged replay store could not be moved aside");
    }
    qCritical("It was moved to %s", qPrintable(aside));
    return aside;
}

ReplayEntity ReplayModel::LoadReplay() {
    QFile file(FilePath());
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, MoveAside(file.errorString())};
    }
    const auto text = file.readAll().toStdString();
    // Closed before parsing, because a failure below renames this file and Windows refuses that
    // while it is open.
    file.close();
    ReplayEntity entity;
    // Bad JSON, a missing "Matches" and one match that fails to decode all end the same way: the
    // whole file goes aside and the matches decoded so far are dropped.
    try {
        const auto root = Zelbar::Common::Json::parse(text);
        const auto& matches = root.at("Matches");
        if (!matches.is_array()) {
            throw ReplayStoreError("\"Matches\" is not a list");
        }
        for (const auto& match : matches) {
            entity.Matches.push_back(MatchJsonCodec::FromSavedJson(MatchJsonCodec::Dump(match)));
        }
    } catch (const std::exception& e) {
        return {{}, MoveAside(QString::fromUtf8(e.what()))};
    }
    return entity;
}

void ReplayModel::Write(const std::vector<MatchEntity>& matches) {
    QDir().mkpath(FullPath());
    // Written beside the store and renamed over it: a crash leaves the old store or the new.
    QSaveFile file(FilePath());
    const auto text = Encode(matches);
    // The checks short-circuit, so commit runs only after the full text was accepted.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        throw ReplayStoreError("The replay store could not be written: " +
                               file.errorString().toStdString());
    }
}

ReplayEntity ReplayModel::SaveMatch(const MatchEntity& match) {
    auto entity = LoadReplay();
    // Trimmed before the insert to leave room for the new match: with 20 kept, index 19 goes and
    // the insert brings the list back to 20. A longer file, say 23, also comes down to 20.
    if (static_cast<int>(entity.Matches.size()) >= MaxCount) {
        entity.Matches.erase(entity.Matches.begin() + (MaxCount - 1), entity.Matches.end());
    }
    entity.Matches.insert(entity.Matches.begin(), match);
    Write(entity.Matches);
    return entity;
}

ReplayEntity ReplayModel::DeleteMatch(const MatchEntity& match) {
    auto entity = LoadReplay();
    const auto found = std::find_if(entity.Matches.begin(), entity.Matches.end(),
                                    [&](const MatchEntity& kept) { return kept.id == match.id; });
    // With no such id the list is written back unchanged.
    if (found != entity.Matches.end()) {
        entity.Matches.erase(found);
    }
    Write(entity.Matches);
    return entity;
}

}  // namespace Zelbar::Match::Replay
