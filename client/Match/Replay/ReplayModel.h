#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

#include "Match/MatchEntity.h"

namespace Zelbar::Match::Replay {

// A replay store that could not be written; the file keeps what it held before.
class ReplayStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a read of the store found.
struct ReplayEntity {
    std::vector<MatchEntity> Matches;  // newest first
    // A store that could not be read was moved here (empty when it read fine or was absent).
    QString DamagedFileMovedTo;
};

// The saved replays: the file replay.dat in the persistent data folder, one JSON object
// {"Matches": [the saved-match form of each match, newest first]} and a line feed. Nothing is
// kept between calls: every call reads the file, and a save or delete writes it whole.
class ReplayModel {
public:
    static constexpr int MaxCount = 20;
    static inline const QString FileName = QStringLiteral("replay");
    static inline const QString Extension = QStringLiteral("dat");

    // The folder that holds the store; the platform's persistent data folder unless set.
    static QString FullPath();
    static void SetFullPath(const QString& folder);
    static QString FilePath() { return FullPath() + u'/' + FileName + u'.' + Extension; }

    // An unreadable store is moved aside (never emptied in place) and read as empty.
    static ReplayEntity LoadReplay();
    static std::vector<MatchEntity> GetMatches() { return LoadReplay().Matches; }
    // The newest first; the oldest goes when 20 are kept. Throws ReplayStoreError.
    static ReplayEntity SaveMatch(const MatchEntity& match);
    // The first entry with that id, if any. Throws ReplayStoreError.
    static ReplayEntity DeleteMatch(const MatchEntity& match);

    // The file's text for these matches.
    static std::string Encode(const std::vector<MatchEntity>& matches);

private:
    static void Write(const std::vector<MatchEntity>& matches);
    static QString MoveAside(const QString& why);
};

}  // namespace Zelbar::Match::Replay
