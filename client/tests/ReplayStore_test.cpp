/*
 * Checks the replay store through its static functions and through the raw bytes of its file. Each
 * test starts in an empty temporary folder, so no saved match leaks from one test to the next.
 * Matches are made by playing scripted legal moves, saved, and then compared as saved JSON text or
 * by id. The damage and write-failure tests prepare the disk behind the store's back, then check
 * both what it reports and what is left there.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "Match/Replay/ReplayModel.h"

using Zelbar::Match::MatchEntity;
using Zelbar::Match::MatchFactory;
using Zelbar::Match::MatchRules;
using Zelbar::Match::Json::MatchJsonCodec;
using Zelbar::Match::Replay::ReplayModel;
using Zelbar::Match::Replay::ReplayStoreError;

// The replay file: its limit, its round trip with the saved-match form, and what happens to a
// file that cannot be read.
class ReplayStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> _folder;

    // A match played a few moves on, with its id's number.
    static MatchEntity PlayedMatch(int number, int moves = 6) {
        auto match = MatchFactory::NewMatch({});
        match.id = "match-" + std::to_string(number);
        for (int i = 0; i < moves; ++i) {
            const auto legal = MatchRules::LegalMoves(match);
            // The modulo below needs a non-empty list, so this check comes first. A match that
            // ends early therefore holds fewer moves than asked for. With four legal moves, i = 5
            // picks index 1.
            if (legal.empty() || match.winner) {
                break;
            }
            MatchRules::ApplyMove(match, legal[static_cast<std::size_t>(i) % legal.size()]);
        }
        return match;
    }

    static std::string IdOf(const MatchEntity& match) { return match.id; }

    static QByteArray FileBytes() {
        QFile file(ReplayModel::FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Bypasses the model so that a test can plant bytes it would not write itself; WriteOnly
    // truncates what was there. It returns void because a failing QVERIFY leaves through a plain
    // return.
    static void WriteFile(const QByteArray& bytes) {
        QFile file(ReplayModel::FilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The path is static state of
    // the model, so it has to be set again for every new folder; replacing the pointer also
    // removes the previous folder.
    void init() {
        _folder = std::make_unique<QTemporaryDir>();
        ReplayModel::SetFullPath(_folder->path());
    }

    void noFileIsNoReplays() {
        const auto entity = ReplayModel::LoadReplay();
        QVERIFY(entity.Matches.empty());
        QVERIFY(entity.DamagedFileMovedTo.isEmpty());
        // Loading must not create the file as a side effect.
        QVERIFY(!QFile::exists(ReplayModel::FilePath()));
    }

    // The file is {"Matches":[...]} of the core's saved-match texts, newest first, and what
    // is read back writes the same bytes again.
    void aSaveAndLoadRoundTripIsTheSavedMatchForm() {
        const auto first = PlayedMatch(1);
        const auto second = PlayedMatch(2, 9);
        ReplayModel::SaveMatch(first);
        ReplayModel::SaveMatch(second);
        const auto expected = "{\"Matches\":[" + MatchJsonCodec::ToSavedJson(second) + "," +
                              MatchJsonCodec::ToSavedJson(first) + "]}\n";
        QCOMPARE(FileBytes().toStdString(), expected);
        const auto loaded = ReplayModel::GetMatches();
        QCOMPARE(loaded.size(), std::size_t(2));
        QCOMPARE(MatchJsonCodec::ToSavedJson(loaded[0]), MatchJsonCodec::ToSavedJson(second));
        QCOMPARE(MatchJsonCodec::ToSavedJson(loaded[1]), MatchJsonCodec::ToSavedJson(first));
        QCOMPARE(ReplayModel::Encode(loaded), expected);
    }

    void theTwentyFirstSaveDropsTheOldest() {
        // The literals here fit a limit of 20: after saves 1 to 21 the list runs from match-21
        // down to match-2, and only match-1 is gone. Changing MaxCount means changing them too.
        for (int i = 1; i <= 21; ++i) {
            ReplayModel::SaveMatch(PlayedMatch(i, 2));
        }
        const auto kept = ReplayModel::GetMatches();
        QCOMPARE(int(kept.size()), ReplayModel::MaxCount);
        QCOMPARE(IdOf(kept.front()), std::string("match-21"));
        QCOMPARE(IdOf(kept.back()), std::string("match-2"));
    }

    void deletingRemovesOnlyTheFirstCopy() {
        const auto twice = PlayedMatch(7);
        ReplayModel::SaveMatch(twice);
        ReplayModel::SaveMatch(PlayedMatch(8));
        ReplayModel::SaveMatch(twice);
        // Newest first, the store holds 7, 8, 7. Deleting 7 takes the front copy and leaves 8, 7,
        // so the order shows which copy went.
        auto kept = ReplayModel::DeleteMatch(twice).Matches;
        QCOMPARE(kept.size(), std::size_t(2));
        QCOMPARE(IdOf(kept[0]), std::string("match-8"));
        QCOMPARE(IdOf(kept[1]), std::string("match-7"));
        kept = ReplayModel::DeleteMatch(PlayedMatch(99)).Matches;  // none: nothing changes
        QCOMPARE(kept.size(), std::size_t(2));
    }

    // A damaged store is moved aside with its bytes, read as empty, and saving works again.
    void aDamagedStoreIsReportedAndKeptAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Half of a valid file stands for a write that was cut short. The later rows go from bytes
        // that are not JSON to valid JSON of the wrong shape.
        const auto good = QByteArray::fromStdString(ReplayModel::Encode({PlayedMatch(3)}));
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("garbage") << QByteArray("\x01\xff not json at all");
        QTest::newRow("no list") << QByteArray("{\"Matches\":5}\n");
        QTest::newRow("a match that is not one") << QByteArray("{\"Matches\":[{\"records\":7}]}\n");
        // A file of zero bytes counts as damaged, whereas a missing file is simply an empty store.
        QTest::newRow("empty file") << QByteArray();
    }
    void aDamagedStoreIsReportedAndKeptAside() {
        QFETCH(QByteArray, bytes);
        WriteFile(bytes);
        const auto entity = ReplayModel::LoadReplay();
        QVERIFY(entity.Matches.empty());
        QVERIFY(!entity.DamagedFileMovedTo.isEmpty());
        QFile aside(entity.DamagedFileMovedTo);
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), bytes);
        QVERIFY(!QFile::exists(ReplayModel::FilePath()));

        // The old name is free again, so this save starts a new store with one match and must not
        // touch the file set aside.
        ReplayModel::SaveMatch(PlayedMatch(4));
        QCOMPARE(ReplayModel::GetMatches().size(), std::size_t(1));
        QVERIFY(QFile::exists(entity.DamagedFileMovedTo));
    }

    // A store that cannot be written says so and keeps what it held: here its folder is a
    // file (permissions would not stop a test run as root).
    void aFailedWriteIsAnErrorAndLeavesTheStore() {
        ReplayModel::SaveMatch(PlayedMatch(5));
        const auto before = FileBytes();
        const auto blocked = _folder->filePath(QStringLiteral("not-a-folder"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ReplayModel::SetFullPath(blocked);
        QVERIFY_THROWS_EXCEPTION(ReplayStoreError, ReplayModel::SaveMatch(PlayedMatch(6)));
        // FilePath follows the folder set last, so the path has to be restored before FileBytes
        // can read the original store again.
        ReplayModel::SetFullPath(_folder->path());
        QCOMPARE(FileBytes(), before);
    }
};

QTEST_MAIN(ReplayStoreTest)
#include "ReplayStore_test.moc"
