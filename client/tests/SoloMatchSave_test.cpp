/*
 * Runs SoloMatchModel against a backend process that the suite itself starts, stops and restarts.
 * The backend is started, the Services are built around its URL and the player signs in before any
 * test runs, so a save has an account to go to. Each test then plays a match to its end in memory,
 * turns it into JSON and hands the text to a model, whose signals tell how the save went. The
 * models share one preferences file, which is how a second model can send what the first one could
 * not.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "BackendProcess.h"
#include "Common/AuthTokenStore.h"
#include "Common/Authenticator.h"
#include "Common/BackendAppConfigurator.h"
#include "Common/Services.h"
#include "Common/UserPreferences.h"
#include "Match/Json/MatchJsonCodec.h"
#include "Match/MatchRules.h"
#include "Match/Solo/SoloMatchModel.h"
#include "Match/Solo/SoloMatchViewModel.h"
#include "TestSupport.h"

using namespace Zelbar::Common;
using namespace Zelbar::Match;
using namespace Zelbar::Match::Solo;
using Zelbar::Tests::BackendProcess;
using Zelbar::Tests::WaitFor;

// Finished solo matches against the real backend: saved, kept through a lost connection and
// sent later, dropped (and said) when refused.
class SoloMatchSaveTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BackendProcess> _backend;
    std::unique_ptr<Services> _services;
    // Points into an object that _services owns, so it is cleared before _services is reset.
    BackendAppConfigurator* _configurator = nullptr;
    // Holds the token file and the preferences file for the whole suite. It is declared before
    // their users and so is destroyed after them.
    QTemporaryDir _device;
    std::unique_ptr<Authenticator> _authenticator;
    std::unique_ptr<UserPreferences> _preferences;
    QString _playerId;

    // Resets the configurator first, then takes the player id from the first CurrentUserChanged.
    // The spy has to exist before CheckLogin is called. It also runs a second time, after the
    // backend has been restarted.
    bool SignIn() {
        const auto ready = _configurator->Reset();
        if (!WaitFor(ready) || Zelbar::Tests::ErrorOf(ready)) {
            return false;
        }
        QSignalSpy users(_authenticator.get(), &Authenticator::CurrentUserChanged);
        _authenticator->CheckLogin();
        if (!users.wait(5000)) {
            return false;
        }
        _playerId = users.first().first().value<AuthUser>().UserId;
        return true;
    }

    // A match the local player has just won by entering the goal, as its saved JSON.
    QString FinishedMatch(const QString& type = QStringLiteral("practice")) {
        // With no model passed in, ending this match queues no save; the returned JSON is the only
        // way out of here.
        SoloMatchViewModel vm(_playerId, QStringLiteral("Mia"), 0, QStringLiteral("Normal"),
                              nullptr);
        SoloMatchRuleEntity rule;
        rule.IsFirst = true;
        rule.TimeLimit = 60;
        rule.Type = type;
        vm.MakeMatch(rule, nullptr);
        auto& match = vm.Match();
        // Clears the square on the goal row that the player's token 0 takes next.
        match.tokens.At("Easy-4")->positionZ = 3;
        auto token = match.tokens.At(vm.MyId() + "-0");
        token->positionZ = match.GoalRowOf(vm.MyId());
        // UpdateToken wants the state before and after the move, so both are copies and only
        // isOnGoal differs between them.
        const TokenEntity from = *token;
        TokenEntity to = from;
        to.isOnGoal = true;
        vm.UpdateToken(from, to, true, 12.0F);
        return QString::fromStdString(Json::MatchJsonCodec::ToSavedJson(match));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        _backend = std::make_unique<BackendProcess>();
        QVERIFY(_backend->Start());
        Services::Parts parts;
        parts.backend = std::make_unique<BackendAppConfigurator>(_backend->Url());
        // Has to be read before the move below, which leaves parts.backend empty.
        _configurator = parts.backend.get();
        _services = std::make_unique<Services>(std::move(parts));
        _authenticator = std::make_unique<Authenticator>(
            AuthTokenStore(_device.filePath(QStringLiteral("auth-token"))));
        QVERIFY(SignIn());
    }

    void cleanupTestCase() {
        _configurator = nullptr;
        _services.reset();
    }

    // The file outlives a single test, so the list is emptied here; a match left by one test would
    // otherwise be counted by the next.
    void init() {
        _preferences =
            std::make_unique<UserPreferences>(_device.filePath(QStringLiteral("preferences.ini")));
        _preferences->SetPendingSoloMatches({});
    }

    void aFinishedMatchIsSaved() {
        SoloMatchModel model(*_preferences);
        QSignalSpy saved(&model, &SoloMatchModel::Saved);
        model.Save(FinishedMatch());
        QVERIFY(saved.wait(10000));
        QCOMPARE(model.PendingCount(), 0);
    }

    void aLostConnectionKeepsTheMatchUntilItCanBeSent() {
        const auto json = FinishedMatch();
        _backend->Stop();
        {
            // The model lives in its own block, so it is gone when the list is compared below:
            // what is found then comes from the preferences and not from the model's memory.
            SoloMatchModel model(*_preferences, SaveRetryPolicy{2, 100});
            QSignalSpy delayed(&model, &SoloMatchModel::SaveDelayed);
            model.Save(json);
            // Every attempt fails; the match stays kept, and the player is told.
            QVERIFY(delayed.wait(90000));
            QCOMPARE(model.PendingCount(), 1);
        }
        // Still there for the next run.
        QCOMPARE(_preferences->GetPendingSoloMatches(), QStringList{json});
        QVERIFY(_backend->Restart());
        QVERIFY(SignIn());
        SoloMatchModel later(*_preferences);
        QSignalSpy saved(&later, &SoloMatchModel::Saved);
        // Nothing was given to this model through Save; the match it sends can only come from the
        // preferences.
        later.Flush();
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.first().first().toString(), json);
        QCOMPARE(later.PendingCount(), 0);
    }

    void aRefusedMatchIsDroppedAndSaid() {
        SoloMatchModel model(*_preferences);
        QSignalSpy refused(&model, &SoloMatchModel::SaveRefused);
        model.Save(FinishedMatch(QStringLiteral("standard")));  // only practice matches are kept
        QVERIFY(refused.wait(10000));
        QCOMPARE(model.PendingCount(), 0);
    }
};

QTEST_GUILESS_MAIN(SoloMatchSaveTest)
#include "SoloMatchSave_test.moc"
