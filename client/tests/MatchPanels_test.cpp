/*
 * Checks the state objects behind several panels through their getters, without loading QML or
 * opening a window. Most tests come in pairs: the _data function fills a table and the function of
 * the same name runs once per row. A test puts a panel or view into a state through its own
 * methods, or through properties as the interface would, and reads the result straight away. The
 * review tests keep their state in a preferences file in a temporary folder, so rows do not affect
 * each other.
 */
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Common/MessageBus.h"
#include "Common/StoreReview/StoreReviewManager.h"
#include "Common/UI/AlertPanel.h"
#include "Common/UI/Color.h"
#include "Common/UserPreferences.h"
#include "Match/MatchFoundPanel.h"
#include "Match/MatchView.h"
#include "Match/Result/ResultBaseView.h"
#include "Title/Solo/PracticeRulesPanel.h"
#include "Title/Solo/SoloModeController.h"

using namespace Zelbar::Match;
using Zelbar::Common::StoreReview::StoreReviewManager;

// The state behind the match HUD, the result panel, the rules panel and the review prompt.
class MatchPanelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clockLabelsTruncate_data() {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<QString>("label");
        // Rounding would give "5" here, a second more than the player has left.
        QTest::newRow("4.9") << 4.9F << "4";
        QTest::newRow("0.05") << 0.05F << "0";
        QTest::newRow("999") << 999.0F << "999";
        QTest::newRow("60") << 60.0F << "60";
    }
    void clockLabelsTruncate() {
        QFETCH(float, seconds);
        QFETCH(QString, label);
        QCOMPARE(MatchView::ClockText(seconds), label);
    }

    void theHudShowsWhatTheViewTypeNeeds_data() {
        // The type travels as a plain int and is cast back to MatchView::Type in the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("matchType");
        QTest::addColumn<bool>("retire");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("banners");
        QTest::addColumn<bool>("thinking");
        QTest::addColumn<QString>("plate");
        // A practice match shows the bare name, although the entity carries the rating 1520 in
        // this row too.
        QTest::newRow("solo match") << 0 << "practice" << true << false << true << false << "Mia";
        QTest::newRow("rated match")
            << 0 << "standard" << true << false << true << false << "Mia  1520";
        QTest::newRow("replay") << 1 << "practice" << false << true << false << false << "Mia";
        // A watched match has turn banners like a played one, but the near side thinks as well and
        // there is a way back in place of retiring.
        QTest::newRow("watch") << 2 << "practice" << false << true << true << true << "Mia";
    }
    void theHudShowsWhatTheViewTypeNeeds() {
        QFETCH(int, type);
        QFETCH(QString, matchType);
        QFETCH(bool, retire);
        QFETCH(bool, back);
        QFETCH(bool, banners);
        QFETCH(bool, thinking);
        QFETCH(QString, plate);
        MatchPlayerEntity me{"me", "Mia", 0, 1520};
        // The player who moves first has the white side, which PlayerIsWhite reads below.
        me.isFirst = true;
        me.timeLeft = 59.7F;
        MatchPlayerEntity bot{"Easy", "Easy Zelbar Bot"};
        bot.timeLeft = 999.0F;
        MatchView view;
        view.Initialize(static_cast<MatchView::Type>(type), matchType, me, bot);
        QCOMPARE(view.RetireVisible(), retire);
        QCOMPARE(view.BackVisible(), back);
        QCOMPARE(view.TurnPanelsVisible(), banners);
        QCOMPARE(view.PlayerTurnIsThinking(), thinking);
        QCOMPARE(view.PlayerName(), plate);
        QCOMPARE(view.PlayerTimeLeftText(), QStringLiteral("59"));
        QCOMPARE(view.OpponentTimeLeftText(), QStringLiteral("999"));
        QVERIFY(view.PlayerIsWhite());
        // The end of the match takes away the banners and the retire button, whatever the view
        // type showed before.
        view.SetMatchEnded();
        QVERIFY(!view.TurnPanelsVisible());
        QVERIFY(!view.RetireVisible());
    }

    void theResultPanelReadsTheMessage_data() {
        QTest::addColumn<bool>("isRepetition");
        QTest::addColumn<bool>("isWin");
        QTest::addColumn<bool>("isPerfectGame");
        QTest::addColumn<bool>("withReason");
        QTest::addColumn<QString>("headlineId");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("effects");
        QTest::newRow("goal win") << false << true << false << false << "Match/ResultWin"
                                  << Zelbar::Common::UI::Color::WinTextColor << false;
        // The effects need a win and a perfect game together; the perfect loss in the next row
        // goes without them.
        QTest::newRow("perfect win") << false << true << true << true << "Match/ResultWin"
                                     << Zelbar::Common::UI::Color::WinTextColor << true;
        QTest::newRow("perfect loss") << false << false << true << false << "Match/ResultLose"
                                      << Zelbar::Common::UI::Color::LoseTextColor << false;
        QTest::newRow("draw") << true << false << false << true << "Match/ResultDraw"
                              << Result::ResultBaseView::DrawColor << false;
    }
    void theResultPanelReadsTheMessage() {
        QFETCH(bool, isRepetition);
        QFETCH(bool, isWin);
        QFETCH(bool, isPerfectGame);
        QFETCH(bool, withReason);
        QFETCH(QString, headlineId);
        QFETCH(QColor, colour);
        QFETCH(bool, effects);
        Result::ResultBaseView view;
        // The reason's visibility follows from whether the optional holds a value, not from the
        // outcome: the draw has one and the goal win has none.
        const std::optional<QString> reason =
            withReason ? std::optional(QStringLiteral("why")) : std::nullopt;
        view.Initialize(MatchResultMessage{isRepetition, isWin, reason, isPerfectGame});
        // Both sides go through the same lookup. Without a loaded translation qtTrId returns the
        // id itself, so the comparison works either way.
        QCOMPARE(view.ResultText(), qtTrId(headlineId.toUtf8().constData()));
        QCOMPARE(view.ResultColor(), colour);
        QCOMPARE(view.PerfectGameEffectsVisible(), effects);
        QCOMPARE(view.ReasonVisible(), withReason);
        QVERIFY(!view.ButtonsVisible());  // revealed later by the controller
    }

    // One enum names the sides of both halves, so the type system cannot stop a mix-up. Each
    // setter has to throw when it is given a side of the other half.
    void theFoundPanelRefusesASideOfTheWrongHalf() {
        MatchFoundPanel panel;
        const MatchPlayerEntity entity{"me", "Mia"};
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            panel.SetMyInfo("practice", entity, MatchFoundPanel::Type::OpponentWhite));
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            panel.SetOpponentInfo("practice", entity, MatchFoundPanel::Type::PlayerBlack));
    }

    // A rated match shows each side's grade and streak; a practice match keeps them apart.
    void theFoundPanelCarriesGradesAndStreaks() {
        MatchFoundPanel panel;
        MatchPlayerEntity me{"me", "Mia"};
        me.currentGradeId = "9";
        me.currentStreak = 3;
        me.ratingCurrent = 1510;
        // Grade and streak are left unset here, which must read as grade "0" and streak 0.
        MatchPlayerEntity them{"them", "Noor"};
        panel.SetMyInfo("standard", me, MatchFoundPanel::Type::PlayerWhite);
        panel.SetOpponentInfo("standard", them, MatchFoundPanel::Type::OpponentBlack);
        QVERIFY(panel.RatingsVisible());
        QCOMPARE(panel.PlayerGradeId(), QStringLiteral("9"));
        QCOMPARE(panel.OpponentGradeId(), QStringLiteral("0"));
        QCOMPARE(panel.PlayerStreak(), 3);
        QCOMPARE(panel.OpponentStreak(), 0);
        QCOMPARE(panel.PlayerRating(), QStringLiteral("1510"));
        // The same panel is filled again, so the ratings shown for the standard match must go
        // away.
        panel.SetMyInfo("practice", me, MatchFoundPanel::Type::PlayerWhite);
        QVERIFY(!panel.RatingsVisible());
    }

    // "THINKING..." belongs to the opponent's turn once the clocks run, not to the countdown.
    void theOpponentThinksOnlyAfterTheStart() {
        MatchView view;
        view.Initialize(MatchView::Type::Match, "practice", MatchPlayerEntity{"me", "Mia"},
                        MatchPlayerEntity{"cpu", "Easy Zelbar Bot"});
        // It is the opponent's turn already, but the match has not started.
        view.SetTurn(false);
        QVERIFY(!view.OpponentThinking());
        // No new SetTurn call follows: starting the match must take up the turn that was set
        // before it.
        view.SetMatchStarted();
        QVERIFY(view.OpponentThinking());
        view.SetTurn(true);
        QVERIFY(!view.OpponentThinking());
        // Back to the opponent's turn first, so that it is the end of the match that clears the
        // thinking text.
        view.SetTurn(false);
        view.SetMatchEnded();
        QVERIFY(!view.OpponentThinking());
    }

    void theRulesPanelTurnsOptionsIntoRules_data() {
        // The first four columns are option indices. Difficulty 0 to 3 is Easy, Normal,
        // MonteCarlo, Hard; order 0 to 2 is random, first, second; time 0 to 3 is 60, 180, 999, 30
        // seconds; board 0 and 1 are 5x6 and 6x7.
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("board");
        QTest::addColumn<QString>("opponent");
        QTest::addColumn<int>("isFirst");  // -1: drawn at random
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("boardType");
        QTest::newRow("defaults") << 0 << 0 << 0 << 0 << "Easy" << -1 << 60 << "5x6";
        // Index 2 gives 999 seconds and index 3 gives 30, so the time options are not in ascending
        // order.
        QTest::newRow("normal first") << 1 << 1 << 2 << 0 << "Normal" << 1 << 999 << "5x6";
        QTest::newRow("monte carlo second on 6x7")
            << 2 << 2 << 3 << 1 << "MonteCarlo" << 0 << 30 << "6x7";
        // Normal and Hard play 5x6 only: their policy was trained on that board.
        QTest::newRow("normal never on 6x7") << 1 << 0 << 0 << 1 << "Normal" << -1 << 60 << "5x6";
        QTest::newRow("hard second") << 3 << 2 << 1 << 0 << "Hard" << 0 << 180 << "5x6";
        QTest::newRow("hard never on 6x7") << 3 << 1 << 0 << 1 << "Hard" << 1 << 60 << "5x6";
    }
    void theRulesPanelTurnsOptionsIntoRules() {
        QFETCH(int, difficulty);
        QFETCH(int, order);
        QFETCH(int, time);
        QFETCH(int, board);
        QFETCH(QString, opponent);
        QFETCH(int, isFirst);
        QFETCH(int, seconds);
        QFETCH(QString, boardType);
        Zelbar::Title::Solo::PracticeRulesPanel panel;
        // Set by property name, the way a QML binding would reach them. The board index is set
        // last, so for Normal and Hard the panel receives a 6x7 choice after the difficulty is
        // known and must still answer 5x6.
        panel.setProperty("difficultyIndex", difficulty);
        panel.setProperty("firstSecondIndex", order);
        panel.setProperty("timeLimitIndex", time);
        panel.setProperty("boardTypeIndex", board);
        QCOMPARE(panel.GetDifficulty(), opponent);
        // The table's -1 becomes an empty optional, which is how the panel says that the order is
        // still to be drawn.
        QCOMPARE(panel.GetIsFirst(), isFirst < 0 ? std::nullopt : std::optional(isFirst == 1));
        QCOMPARE(panel.GetTimeLimit(), seconds);
        QCOMPARE(panel.GetBoardType(), boardType);
        // The larger board must also be missing from the choices offered, not just be ignored when
        // picked.
        QCOMPARE(panel.property("boardTypeOptions").toStringList().contains("6x7"),
                 opponent != "Normal" && opponent != "Hard");
        // There are four difficulties, so index 7 matches none. Setting it goes through, and the
        // getter throws when it is read.
        panel.setProperty("difficultyIndex", 7);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, panel.GetDifficulty());
    }

    void theTutorialIsAFixedEasyMatch() {
        const auto rule = Zelbar::Title::Solo::SoloModeController::TutorialRule();
        QCOMPARE(rule.Difficulty, QStringLiteral("Easy"));
        // A set value, unlike the empty optional of a random order: the learner always begins.
        QCOMPARE(rule.IsFirst, std::optional(true));
        QCOMPARE(rule.TimeLimit, 999);
        QCOMPARE(rule.BoardType, QStringLiteral("5x6"));
        QVERIFY(rule.IsTutorial);
    }

    // Solo matches take the better of the season's two ratings once the records have come.
    void soloPlayTakesTheBetterRatingOfTheRecords() {
        Zelbar::Title::Solo::SoloModeController solo;
        // Start comes before the publish, so that the controller is there to receive the records.
        solo.Start();
        QVERIFY(!solo.RecordsLoaded());
        Zelbar::Title::RecordsMessage records;
        records.StandardRecordEntity.rating = 1520;
        records.VarietyRecordEntity.rating = 1610;
        // The checks follow without a wait, so the message must be delivered within this call.
        Zelbar::Common::MessageBus::Default().Publish(records);
        QVERIFY(solo.RecordsLoaded());
        QCOMPARE(solo.PlayerRating(), 1610);
        records.VarietyRecordEntity.rating = 1520;  // a tie goes to the standard record
        // Both ratings are 1520 now, so comparing numbers could not tell the records apart. The
        // addresses can, since the function returns a reference into the message it was given.
        QCOMPARE(&Zelbar::Title::Solo::SoloModeController::GetHigherRecord(records),
                 &records.StandardRecordEntity);
        solo.OnDisable();
    }

    // Steps: W win counted, L "later", D "deny" or "review"; then whether the prompt is due.
    void theReviewPromptComesAfterTheThirdWin_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("due");
        QTest::newRow("two wins") << "WW" << false;
        QTest::newRow("three wins") << "WWW" << true;
        QTest::newRow("later restarts the count") << "WWWL" << false;
        QTest::newRow("three more after later") << "WWWLWWW" << true;
        // Three wins, back to 0, then two more: the count is 2, one short of the prompt.
        QTest::newRow("two more after later") << "WWWLWW" << false;
        // Five wins follow the answer, more than the three that would otherwise bring the prompt
        // back.
        QTest::newRow("answered for good") << "WWWDWWWWW" << false;
    }
    void theReviewPromptComesAfterTheThirdWin() {
        QFETCH(QString, steps);
        QFETCH(bool, due);
        QTemporaryDir dir;
        // The count and the answer have to last in here, because the managers below live for a
        // single step.
        Zelbar::Common::UserPreferences preferences(dir.filePath(QStringLiteral("p.ini")));
        for (const QChar step : steps) {
            // A fresh manager each time, as each result screen makes its own.
            StoreReviewManager manager(preferences);
            if (step == u'W') {
                manager.IncrementWinCount();
            } else if (step == u'L') {
                manager.ResetWinCount();
            } else {
                manager.SetReviewed();
            }
        }
        // One more new manager reads the result, so it comes from the preferences and not from
        // memory.
        QCOMPARE(StoreReviewManager(preferences).ShouldShowPopUp(), due);
    }

    // "Review" answers the prompt for good only when a store page opened; without one the
    // prompt comes back after three more wins.
    void reviewWithoutAStorePageAsksAgainLater_data() {
        QTest::addColumn<bool>("opened");
        QTest::newRow("store page opened") << true;
        QTest::newRow("no store page") << false;
    }
    void reviewWithoutAStorePageAsksAgainLater() {
        QFETCH(bool, opened);
        QTemporaryDir dir;
        Zelbar::Common::UserPreferences preferences(dir.filePath(QStringLiteral("p.ini")));
        StoreReviewManager manager(preferences);
        // Brings the count to three, the point at which the prompt is due.
        for (int i = 0; i < 3; ++i) {
            manager.IncrementWinCount();
        }
        Zelbar::Common::UI::AlertPanel panel;
        int asked = 0;
        // The callback takes the place of opening the store page. Its return value tells the
        // manager whether a page opened.
        manager.ShowPrompt(panel, [&] {
            ++asked;
            return opened;
        });
        // The right button is "Review". The callback has run by the time this returns, so asked
        // can be checked at once.
        panel.TapRight();
        QCOMPARE(asked, 1);
        // Holds for both rows: even without a store page the prompt does not come straight back.
        QVERIFY(!manager.ShouldShowPopUp());
        for (int i = 0; i < 3; ++i) {
            manager.IncrementWinCount();
        }
        // If a page opened, the answer is final and three more wins change nothing. If not, the
        // count began again at 0 and has now reached three.
        QCOMPARE(manager.ShouldShowPopUp(), !opened);
    }
};

QTEST_MAIN(MatchPanelsTest)
#include "MatchPanels_test.moc"
