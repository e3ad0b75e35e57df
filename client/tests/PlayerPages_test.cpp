#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointF>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "App/ClientApplication.h"
#include "BackendProcess.h"
#include "Common/Authenticator.h"
#include "Common/LanguageManager.h"
#include "Common/Navigation/Navigation.h"
#include "Common/Player/PlayerManager.h"
#include "Match/Board/BoardObject.h"
#include "Match/Board/SquareObject.h"
#include "Match/Board/TokenObject.h"
#include "Match/MatchFactory.h"
#include "Match/MatchRules.h"
#include "Match/Replay/ReplayController.h"
#include "Match/Replay/ReplayModel.h"
#include "UiDriver.h"
#include "UiLaunch.h"

Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

using Zelbar::App::ClientApplication;
using Zelbar::Common::Navigation::Navigation;
using Zelbar::Tests::BackendProcess;
using Zelbar::Tests::UiDriver;

// The player's pages as a player uses them, against a backend seeded by the operator's admin
// command: the profile's rename and movement style, the records of every season, the rankings.
class PlayerPagesTest : public QObject {
    Q_OBJECT

    BackendProcess _backend;
    QTemporaryDir _profile;
    std::unique_ptr<ClientApplication> _client;
    std::unique_ptr<UiDriver> _ui;
    QString _myId;

    static constexpr int OthersRanked = 60;

    QString Shown() const { return Navigation::Instance().ActiveState(); }
    void Settle() { QTest::qWait(450); }

    bool Launch() {
        _ui.reset();
        _client.reset();
        _client = Zelbar::Tests::LaunchToTitle({_backend.Url(), _profile.path(), {}});
        if (!_client) {
            return false;
        }
        _ui = std::make_unique<UiDriver>(_client->Window());
        return QTest::qWaitFor([&] { return Shown() == u"Home"; }, 10000);
    }

    void OpenPage(int page, const QString& content) {
        if (Shown() != u"TabMenu") {
            QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
            QTRY_COMPARE(Shown(), QStringLiteral("TabMenu"));
        }
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuToggle%1").arg(page)));
        QTRY_VERIFY(_ui->FindShown(content) != nullptr);
        Settle();
    }

    void CloseMenu() {
        if (Shown() == u"TabMenu") {
            QVERIFY(_ui->Tap(QStringLiteral("tabMenuClose")));
            QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        }
    }

    bool PutRecord(int season, const QString& type, const QString& id, int rating, int total,
                   int win) {
        const QJsonObject record{{"playerId", id},
                                 {"playerName", id == _myId ? QStringLiteral("Player") : id},
                                 {"type", type},
                                 {"season", season},
                                 {"total", total},
                                 {"win", win},
                                 {"winByFirst", win / 2},
                                 {"lose", total - win},
                                 {"rating", rating},
                                 {"longestStreak", win},
                                 {"gradeId", QString::number(qBound(0, rating / 70, 15))},
                                 {"isShinyName", rating > 900}};
        return _backend
            .Admin({QStringLiteral("put-document"),
                    QStringLiteral("recordSeasons/%1/recordTypes/%2/records").arg(season).arg(type),
                    id, QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact))})
            .has_value();
    }

    // Key by key, as the keyboard sends them (Latin letters and spaces only).
    void Type(const QString& text) {
        for (const QChar c : text) {
            QTest::keyClick(_client->Window(), c.toLatin1());
        }
    }

    // Types into the name field as a player does, replacing what it holds, and confirms.
    void Rename(const QString& text) {
        QVERIFY(_ui->Tap(QStringLiteral("nameField")));
        QTest::keyClick(_client->Window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(_client->Window(), Qt::Key_Backspace);
        Type(text);
        QVERIFY(_ui->Tap(QStringLiteral("saveNameButton")));
    }

    // Where every token stands: id, column, row, in the goal.
    using Positions = std::map<std::string, std::tuple<int, int, bool>>;
    static Positions PositionsOf(const Zelbar::Match::MatchEntity& match) {
        Positions positions;
        for (const auto& [id, token] : match.tokens) {
            positions[id] = {token->positionX, token->positionZ, token->isOnGoal};
        }
        return positions;
    }

    // A match between the player and the computer, played to its end or 24 moves, with the
    // position after each move (the first is the start).
    Zelbar::Match::MatchEntity PlayedMatch(std::vector<Positions>& positions) const {
        using Zelbar::Match::MatchRules;
        Zelbar::Match::NewMatchOptions options;
        options.firstPlayerId = _myId.toStdString();
        options.secondPlayerId = "computer";
        auto match = Zelbar::Match::MatchFactory::NewMatch(options);
        positions = {PositionsOf(match)};
        for (int i = 0; i < 24 && !match.winner && !match.isRepetition; ++i) {
            const auto legal = MatchRules::LegalMoves(match);
            if (legal.empty()) {
                break;
            }
            MatchRules::ApplyMove(match, legal[static_cast<std::size_t>(i * 7) % legal.size()]);
            positions.push_back(PositionsOf(match));
        }
        return match;
    }

    Zelbar::Match::Replay::ReplayController* Replay() const {
        auto* root = _client->Scenes()->CurrentRoot();
        return root ? root->findChild<Zelbar::Match::Replay::ReplayController*>(
                          QStringLiteral("ReplayController"))
                    : nullptr;
    }

    // The graph shows, point by point, the value the core gives each position of the match,
    // and the board lights the token the engine prefers at the current step.
    void CheckAnalysis(const Zelbar::Match::Replay::ReplayController& replay,
                       Zelbar::Match::MatchEntity match) {
        using Zelbar::Match::Solo::AIs::ReplayAnalyzer;
        QTRY_VERIFY_WITH_TIMEOUT(!replay.AnalysisRunning(), 30000);
        QVERIFY(!replay.AnalysisFailed());
        Zelbar::Match::Replay::ReplayController::RewindTokens(match);
        const auto positions = ReplayAnalyzer::Positions(match);
        const int side = ReplayAnalyzer::SideOf(match, _myId.toStdString());
        auto analyzer = Zelbar::Match::Replay::ReplayAnalysisManager::MakeAnalyzer();
        auto* chart = _ui->FindShown(QStringLiteral("analysisChart"));
        QVERIFY(chart != nullptr);
        auto* line = chart->property("valueLine").value<QObject*>();
        QVERIFY(line != nullptr);
        QCOMPARE(line->property("count").toInt(), static_cast<int>(positions.size()));
        for (int step = 0; step < static_cast<int>(positions.size()); ++step) {
            QPointF point;
            QVERIFY(QMetaObject::invokeMethod(line, "at", Q_RETURN_ARG(QPointF, point),
                                              Q_ARG(int, step)));
            const auto judged = analyzer.Judge(positions[static_cast<std::size_t>(step)], side);
            QCOMPARE(point.x(), step);
            QCOMPARE(static_cast<float>(point.y()), judged.Value);
        }
        QCOMPARE(chart->property("swingCount").toInt(),
                 static_cast<int>(replay.SwingSteps().size()));
        const auto& now = positions.at(static_cast<std::size_t>(replay.CurrentTurn()));
        if (const auto preferred = analyzer.Judge(now, side).Preferred) {
            const auto& id = match.tokens.EntryAt(static_cast<std::size_t>(preferred->Token)).first;
            auto* token = replay.BoardObject()->FindTokenObject(id);
            QVERIFY(token != nullptr);
            QVERIFY(token->IsHighlighted());
            const auto* square =
                replay.BoardObject()->FindSquareObject(preferred->Column, preferred->Row);
            QVERIFY(preferred->IsGoal || (square != nullptr && square->IsHighlighted()));
        }
    }

    QString FieldText() const {
        return _ui->Find(QStringLiteral("nameField"))->property("text").toString();
    }

private Q_SLOTS:
    void initTestCase() {
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        QVERIFY(Zelbar::Tests::WriteReturningProfile(_profile.path()));
        QVERIFY(_backend.Start());
        ClientApplication::ConfigureIdentity();
        QVERIFY(Launch());
        _myId = Zelbar::Common::Authenticator::Singleton().GetUserId();
        QVERIFY(!_myId.isEmpty());
        // Season 3 closed with final ranks; season 4 with many ranked players, the player far
        // down the rating ranking and absent from the variety rankings.
        for (int i = 0; i < OthersRanked; ++i) {
            QVERIFY(PutRecord(4, QStringLiteral("standard"),
                              QStringLiteral("rival-%1").arg(i, 2, 10, QLatin1Char('0')),
                              1000 - 10 * i, 10, 5));
        }
        QVERIFY(PutRecord(4, QStringLiteral("standard"), _myId, 405, 12, 7));
        QVERIFY(PutRecord(4, QStringLiteral("variety"), QStringLiteral("rival-00"), 50, 1, 1));
        QJsonObject closed{{"playerId", _myId}, {"playerName", "Player"},
                           {"type", "variety"}, {"season", 3},
                           {"total", 9},        {"win", 6},
                           {"rating", 880},     {"gradeId", "12"},
                           {"finalRank", 2},    {"totalParticipant", 5}};
        QVERIFY(
            _backend
                .Admin({QStringLiteral("put-document"),
                        QStringLiteral("recordSeasons/3/recordTypes/variety/records"), _myId,
                        QString::fromUtf8(QJsonDocument(closed).toJson(QJsonDocument::Compact))})
                .has_value());
        QVERIFY(PutRecord(3, QStringLiteral("standard"), _myId, 300, 4, 2));
        QVERIFY(_backend.Admin({QStringLiteral("recompute-rankings")}).has_value());
        QVERIFY(Launch());
    }

    void init() { CloseMenu(); }

    void aRenameIsKeptAndShownOnTheTitle() {
        OpenPage(0, QStringLiteral("profilePage"));
        QCOMPARE(FieldText(), QStringLiteral("Player"));
        Rename(QStringLiteral("Dice Master"));
        QTRY_VERIFY(!_ui->Find(QStringLiteral("nameSaving"))->isVisible());
        QTRY_COMPARE(Zelbar::Common::Player::PlayerManager::Instance().GetPlayerEntity()->Name,
                     QStringLiteral("Dice Master"));
        QVERIFY(!_ui->Find(QStringLiteral("nameError"))->isVisible());
        _ui->Screenshot(QStringLiteral("profile-renamed.png"));
        CloseMenu();
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("playerName")), QStringLiteral("Dice Master"));
    }

    // The field's own rules: 16 characters at most, and an empty name is sent as "NoName".
    void theFieldKeepsSixteenCharactersAndNamesTheNameless() {
        OpenPage(0, QStringLiteral("profilePage"));
        QVERIFY(_ui->Tap(QStringLiteral("nameField")));
        QTest::keyClick(_client->Window(), Qt::Key_A, Qt::ControlModifier);
        Type(QStringLiteral("abcdefghijklmnopqrst"));
        QCOMPARE(FieldText(), QStringLiteral("abcdefghijklmnop"));
        Rename(QString());
        QTRY_COMPARE(Zelbar::Common::Player::PlayerManager::Instance().GetPlayerEntity()->Name,
                     QStringLiteral("NoName"));
        QTRY_COMPARE(FieldText(), QStringLiteral("NoName"));
    }

    // What the backend refuses is said on the page, and the stored name comes back.
    void aRefusedNameIsShownToThePlayer_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("only spaces") << QStringLiteral("    ");
        QTest::newRow("a tab") << QStringLiteral("a\tb");
        QTest::newRow("a zero-width space") << QStringLiteral("ab\u200Bc");
    }
    void aRefusedNameIsShownToThePlayer() {
        QFETCH(QString, name);
        OpenPage(0, QStringLiteral("profilePage"));
        const auto before =
            Zelbar::Common::Player::PlayerManager::Instance().GetPlayerEntity()->Name;
        // Pasted: a tab typed into the field would move the focus instead.
        QVERIFY(_ui->Tap(QStringLiteral("nameField")));
        auto* field = _ui->Find(QStringLiteral("nameField"));
        field->setProperty("text", name);
        QVERIFY(_ui->Tap(QStringLiteral("saveNameButton")));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("nameError")) != nullptr);
        QVERIFY(_ui->TextOf(QStringLiteral("nameError")).startsWith(u"This name cannot be used"));
        QVERIFY(!_ui->Find(QStringLiteral("nameSaving"))->isVisible());
        QCOMPARE(FieldText(), before);
        QCOMPARE(Zelbar::Common::Player::PlayerManager::Instance().GetPlayerEntity()->Name, before);
        _ui->Screenshot(QStringLiteral("profile-name-refused.png"));
    }

    void theMovementStyleIsKeptAcrossARestart() {
        OpenPage(0, QStringLiteral("profilePage"));
        QVERIFY(_ui->Tap(QStringLiteral("moveTileTeleport")));
        QCOMPARE(Zelbar::Common::Player::PlayerManager::Instance().GetCurrentTokenMoveType(),
                 QStringLiteral("Teleport"));
        QVERIFY(Launch());
        OpenPage(0, QStringLiteral("profilePage"));
        QVERIFY(_ui->FindShown(QStringLiteral("moveTileTeleport"))->property("selected").toBool());
        QVERIFY(!_ui->FindShown(QStringLiteral("moveTileNormal"))->property("selected").toBool());
        _ui->Screenshot(QStringLiteral("profile-teleport.png"));
        QVERIFY(_ui->Tap(QStringLiteral("moveTileNormal")));
        QCOMPARE(Zelbar::Common::Player::PlayerManager::Instance().GetCurrentTokenMoveType(),
                 QStringLiteral("Normal"));
    }

    // Newest season first, variety before standard; seasons without a record left out.
    void theRecordsListEverySeasonThePlayerHasARecordOf() {
        OpenPage(2, QStringLiteral("recordsPage"));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("recordsContent")) != nullptr);
        const QStringList expected = {
            QStringLiteral("Season 4 Variety"), QStringLiteral("Season 4 Standard"),
            QStringLiteral("Season 3 Variety"), QStringLiteral("Season 3 Standard")};
        auto* records = _client->Scenes()->CurrentRoot()->findChild<QObject*>(
            QStringLiteral("RecordsController"));
        QCOMPARE(records->property("indexTitles").toStringList(), expected);
        // The current season's variety record is the initial one: no final rank shown.
        QVERIFY(_ui->FindShown(QStringLiteral("recordsRank")) == nullptr);
        QVERIFY(_ui->Tap(QStringLiteral("recordsIndexCell1")));
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("recordsRating")), QStringLiteral("RATING 405"));
        QVERIFY(_ui->Tap(QStringLiteral("recordsIndexCell2")));
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("recordsRank")),
                     QStringLiteral("2 Rank / 5 Players"));
        QCOMPARE(_ui->TextOf(QStringLiteral("recordsGradeName")), QStringLiteral("PLATINUM 3"));
        Settle();
        _ui->Screenshot(QStringLiteral("records-season3.png"));
    }

    // The own row is highlighted and scrolled to; a type nobody ranks in says so.
    void theRankingShowsTheOwnRowAndEmptyRankings() {
        OpenPage(1, QStringLiteral("rankingPage"));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("rankingOwnRow")) != nullptr);
        auto* list = _ui->FindShown(QStringLiteral("rankingList0"));
        QVERIFY(list->property("contentY").toDouble() > 0);
        QCOMPARE(list->property("count").toInt(), OthersRanked + 1);
        auto* own = _ui->FindShown(QStringLiteral("rankingOwnRow"));
        QCOMPARE(own->property("rank").toInt(), OthersRanked + 1);
        QCOMPARE(own->property("color").value<QColor>(), QColor(94, 69, 40));
        Settle();
        _ui->Screenshot(QStringLiteral("ranking-standard.png"));

        QVERIFY(_ui->Tap(QStringLiteral("rankingToggle1")));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("rankingList1")) != nullptr);
        QVERIFY(_ui->Tap(QStringLiteral("rankingType_variety")));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("rankingRow0")) != nullptr);
        QVERIFY(_ui->FindShown(QStringLiteral("rankingOwnRow")) == nullptr);
        Settle();
        _ui->Screenshot(QStringLiteral("ranking-variety.png"));
        // Back to standard from memory.
        QVERIFY(_ui->Tap(QStringLiteral("rankingType_standard")));
        QTRY_COMPARE(_ui->FindShown(QStringLiteral("rankingList1"))->property("count").toInt(),
                     OthersRanked + 1);
        QVERIFY(_ui->FindShown(QStringLiteral("pageLoading")) == nullptr);
    }

    // Both window sizes and right to left.
    void thePagesInOtherSizesAndArabic() {
        // A new size is laid out from a fresh screen, as after a rotation the game restarts it.
        _client->Window()->resize(800, 1000);
        _client->Scenes()->LoadScene(QStringLiteral("TitleScene"));
        QVERIFY(Zelbar::Tests::WaitForTitle(*_client));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        for (const auto& [page, name] : {std::pair{0, QStringLiteral("profilePage")},
                                         std::pair{1, QStringLiteral("rankingPage")},
                                         std::pair{2, QStringLiteral("recordsPage")}}) {
            OpenPage(page, name);
            _ui->Screenshot(QStringLiteral("large-%1.png").arg(name));
        }
        CloseMenu();
        Zelbar::Common::LanguageManager::Instance()->ChangeCurrentLanguage(
            QStringLiteral("Arabic"));
        QVERIFY(Launch());
        for (const auto& [page, name] : {std::pair{0, QStringLiteral("profilePage")},
                                         std::pair{1, QStringLiteral("rankingPage")},
                                         std::pair{2, QStringLiteral("recordsPage")}}) {
            OpenPage(page, name);
            QTest::qWait(1500);
            _ui->Screenshot(QStringLiteral("arabic-%1.png").arg(name));
        }
        CloseMenu();
        Zelbar::Common::LanguageManager::Instance()->ChangeCurrentLanguage(
            QStringLiteral("English"));
        QVERIFY(Launch());
    }

    // Stepping over the whole match and back shows every position the match went through.
    void aReplayOpensAndStepsToTheEndAndBack() {
        std::vector<Positions> positions;
        const auto match = PlayedMatch(positions);
        Zelbar::Match::Replay::ReplayModel::SaveMatch(match);
        OpenPage(3, QStringLiteral("replaysPage"));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("replayCell0")) != nullptr);
        QCOMPARE(_ui->TextOf(QStringLiteral("replaysCount")), QStringLiteral("1/20"));
        _ui->Screenshot(QStringLiteral("replays-list.png"));
        QVERIFY(_ui->Tap(QStringLiteral("replayCell0")));
        QTRY_VERIFY(Replay() != nullptr && Replay()->Ready());
        auto* replay = Replay();
        const int moves = static_cast<int>(positions.size()) - 1;
        QCOMPARE(replay->MaxTurn(), moves);
        QCOMPARE(PositionsOf(replay->Match()), positions.front());
        _ui->Screenshot(QStringLiteral("replay-start.png"));
        for (int turn = 1; turn <= moves; ++turn) {
            QTRY_VERIFY(!replay->IsTokenMoving());
            QVERIFY(_ui->Tap(QStringLiteral("replayNext")));
            QTRY_COMPARE(replay->CurrentTurn(), turn);
            QCOMPARE(PositionsOf(replay->Match()), positions[static_cast<std::size_t>(turn)]);
            if (turn == moves / 2) {
                QTRY_VERIFY(!replay->IsTokenMoving());
                _ui->Screenshot(QStringLiteral("replay-middle.png"));
            }
        }
        QTRY_VERIFY(!replay->IsTokenMoving());
        QCOMPARE(_ui->TextOf(QStringLiteral("replayTurn")), QStringLiteral("%1/%1").arg(moves));
        CheckAnalysis(*replay, match);
        _ui->Screenshot(QStringLiteral("replay-end.png"));
        QVERIFY(_ui->Tap(QStringLiteral("replayNext")));  // at the end: nothing
        QCOMPARE(replay->CurrentTurn(), moves);
        for (int turn = moves - 1; turn >= 0; --turn) {
            QTRY_VERIFY(!replay->IsTokenMoving());
            QVERIFY(_ui->Tap(QStringLiteral("replayBack")));
            QTRY_COMPARE(replay->CurrentTurn(), turn);
            QCOMPARE(PositionsOf(replay->Match()), positions[static_cast<std::size_t>(turn)]);
        }
        QVERIFY(_ui->Tap(QStringLiteral("backButton")));  // the HUD's, in the replay view
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("alertRightButton")) != nullptr);
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("alertRightButton")));
        QVERIFY(Zelbar::Tests::WaitForTitle(*_client));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
    }

    // Deleting asks first; the last one gone, the page says there are none.
    void aReplayIsDeletedAfterConfirming() {
        OpenPage(3, QStringLiteral("replaysPage"));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("replayCell0")) != nullptr);
        QVERIFY(_ui->Tap(QStringLiteral("replayDelete0")));
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("alertTitle")), QStringLiteral("Delete Replay"));
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("alertLeft1Button")));
        Settle();
        QVERIFY(_ui->FindShown(QStringLiteral("replayCell0")) != nullptr);
        QVERIFY(_ui->Tap(QStringLiteral("replayDelete0")));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("alertRightButton")) != nullptr);
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("alertRightButton")));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("replaysEmpty")) != nullptr);
        QVERIFY(Zelbar::Tests::WaitForTitle(*_client));
        QVERIFY(Zelbar::Match::Replay::ReplayModel::GetMatches().empty());
        Settle();
        _ui->Screenshot(QStringLiteral("replays-empty.png"));
    }

    // A replay whose moves do not fit its tokens says so instead of showing a wrong board.
    void aReplayThatCannotBeRebuiltSaysSo() {
        std::vector<Positions> positions;
        auto match = PlayedMatch(positions);
        auto ghost = Zelbar::Match::TokenEntity::CloneEntity(*match.records.front().tokenTo);
        ghost->id = "ghost";
        match.records.front().tokenTo = ghost;
        Zelbar::Match::Replay::ReplayModel::SaveMatch(match);
        OpenPage(3, QStringLiteral("replaysPage"));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("replayCell0")) != nullptr);
        QVERIFY(_ui->Tap(QStringLiteral("replayCell0")));
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("alertBody")),
                     QStringLiteral("This replay cannot be played back."));
        QVERIFY(!Replay()->Ready());
        Settle();
        _ui->Screenshot(QStringLiteral("replay-cannot-rebuild.png"));
        QVERIFY(_ui->Tap(QStringLiteral("alertRightButton")));
        QVERIFY(Zelbar::Tests::WaitForTitle(*_client));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        Zelbar::Match::Replay::ReplayModel::DeleteMatch(match);
    }

    // A store that cannot be read is said on the page and kept aside.
    void aDamagedStoreIsSaidOnThePage() {
        QFile store(Zelbar::Match::Replay::ReplayModel::FilePath());
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write("{\"Matches\":[{");
        store.close();
        OpenPage(3, QStringLiteral("replaysPage"));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("replaysError")) != nullptr);
        QVERIFY(_ui->FindShown(QStringLiteral("replaysEmpty")) != nullptr);
        QVERIFY(!QDir(_profile.path())
                     .entryList({QStringLiteral("replay.dat.damaged-*")}, QDir::Files)
                     .isEmpty());
        Settle();
        _ui->Screenshot(QStringLiteral("replays-damaged.png"));
    }

    // After the season is closed the next visit shows the new season and lists the old one.
    void aClosedSeasonIsPickedUp() {
        QVERIFY(_backend.Admin({QStringLiteral("close-season")}).has_value());
        QVERIFY(Launch());
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("ruleText")), QStringLiteral("Season 5: Standard"));
        OpenPage(2, QStringLiteral("recordsPage"));
        auto* records = _client->Scenes()->CurrentRoot()->findChild<QObject*>(
            QStringLiteral("RecordsController"));
        // The player had no variety record in season 4: it is left out.
        const QStringList expected = {
            QStringLiteral("Season 5 Variety"), QStringLiteral("Season 5 Standard"),
            QStringLiteral("Season 4 Standard"), QStringLiteral("Season 3 Variety"),
            QStringLiteral("Season 3 Standard")};
        QTRY_COMPARE(records->property("indexTitles").toStringList(), expected);
        QVERIFY(_ui->Tap(QStringLiteral("recordsIndexCell2")));
        QTRY_COMPARE(
            _ui->TextOf(QStringLiteral("recordsRank")),
            QStringLiteral("%1 Rank / %2 Players").arg(OthersRanked + 1).arg(OthersRanked + 1));
        Settle();
        _ui->Screenshot(QStringLiteral("records-after-close.png"));
        OpenPage(1, QStringLiteral("rankingPage"));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("rankingEmpty")) != nullptr);
        QVERIFY(_ui->FindShown(QStringLiteral("pageLoading")) == nullptr);
        _ui->Screenshot(QStringLiteral("ranking-new-season.png"));
    }
};

QTEST_MAIN(PlayerPagesTest)
#include "PlayerPages_test.moc"
