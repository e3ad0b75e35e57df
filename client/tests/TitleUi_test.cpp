#include <QtQml/qqmlextensionplugin.h>
#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "App/ClientApplication.h"
#include "BackendProcess.h"
#include "Common/Authenticator.h"
#include "Common/Navigation/Navigation.h"
#include "TestOAuthProvider.h"
#include "Title/News/NewsController.h"
#include "UiDriver.h"

Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

using Zelbar::App::ClientApplication;
using Zelbar::Common::Navigation::Navigation;
using Zelbar::Tests::BackendProcess;
using Zelbar::Tests::UiDriver;

// The title screen as a player uses it: tabs, the tab menu's pages, the news, the settings.
class TitleUiTest : public QObject {
    Q_OBJECT

    Zelbar::Tests::TestOAuthProvider _provider;
    BackendProcess _backend;
    QTemporaryDir _profile;
    QTemporaryDir _keys;
    QNetworkAccessManager _browser;
    std::unique_ptr<ClientApplication> _client;
    std::unique_ptr<UiDriver> _ui;

    QString Shown() const { return Navigation::Instance().ActiveState(); }

    bool Launch() {
        _ui.reset();
        _client.reset();
        Zelbar::App::ClientOptions options{_backend.Url(), _profile.path(), _provider.Settings()};
        _client = std::make_unique<ClientApplication>(options);
        if (!_client->Start()) {
            return false;
        }
        _ui = std::make_unique<UiDriver>(_client->Window());
        // The "browser" follows the provider's authorization address itself.
        Zelbar::Common::Authenticator::Singleton().SetOpenBrowser(
            [this](const QUrl& url) { _browser.get(QNetworkRequest(url)); });
        return WaitForTitle();
    }

    bool WaitForTitle() {
        return QTest::qWaitFor(
            [&] {
                auto* start = _client->Scenes()->CurrentRoot()->findChild<QObject*>(
                    QStringLiteral("StartController"));
                return start && start->property("stage").toString() == u"Done";
            },
            20000);
    }

    Zelbar::Title::News::NewsController* News() const {
        return _client->Scenes()->CurrentRoot()->findChild<Zelbar::Title::News::NewsController*>(
            QStringLiteral("NewsController"));
    }

    void Settle() { QTest::qWait(450); }  // fades and the page scroll end

private Q_SLOTS:
    // Each case starts on the home view, whatever the one before left open.
    void init() {
        if (_client && Shown() == u"TabMenu") {
            Settle();  // an alert fading out still takes the taps
            _ui->Tap(QStringLiteral("tabMenuClose"));
            QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        }
    }

    void initTestCase() {
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        QFile preferences(_profile.filePath(QStringLiteral("preferences.ini")));
        QVERIFY(preferences.open(QIODevice::WriteOnly));
        preferences.write("[General]\nIsFirstOpenApp=0\n");
        preferences.close();
        _backend.SetSettings(
            {{"identityProviders",
              QJsonArray{_provider.BackendEntry(_keys.filePath(QStringLiteral("jwks.json")))}}});
        QVERIFY(_backend.Start());
        QVERIFY(
            _backend
                .Admin(
                    {QStringLiteral("add-news"), QStringLiteral("updates"),
                     QStringLiteral(
                         "{\"title\":{\"en\":\"Season five\",\"de\":\"Saison fünf\"},"
                         "\"body\":{\"en\":\"New boards are here.\",\"de\":\"Neue Bretter.\"}}")})
                .has_value());
        QVERIFY(_backend
                    .Admin({QStringLiteral("add-news"), QStringLiteral("notices"),
                            QStringLiteral("{\"title\":{\"en\":\"Maintenance\"},\"body\":{\"en\":"
                                           "\"Sunday night.\"}}")})
                    .has_value());
        ClientApplication::ConfigureIdentity();
    }

    // The news is newer than the last automatic opening on the first visit only.
    void theNewsOpensByItselfOnceAndNotTwice() {
        QVERIFY(Launch());
        QTRY_COMPARE(Shown(), QStringLiteral("News"));
        QCOMPARE(News()->OpenCount(), 1);
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("newsBody")),
                     QStringLiteral("New boards are here."));
        Settle();
        _ui->Screenshot(QStringLiteral("news.png"));
        QVERIFY(_ui->Tap(QStringLiteral("newsNoticesTab")));
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("newsBody")), QStringLiteral("Sunday night."));
        QVERIFY(_ui->Tap(QStringLiteral("newsClose")));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        QCOMPARE(_ui->TextOf(QStringLiteral("bannerTitle")).section(u' ', 1),
                 QStringLiteral("Season five"));

        QVERIFY(Launch());
        Settle();
        QCOMPARE(Shown(), QStringLiteral("Home"));
        QCOMPARE(News()->OpenCount(), 0);
        // The banner still opens it on request.
        QVERIFY(_ui->Tap(QStringLiteral("updateBanner")));
        QTRY_COMPARE(Shown(), QStringLiteral("News"));
        QVERIFY(_ui->Tap(QStringLiteral("newsClose")));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
    }

    void eachTabShowsItsView_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("ruleText");
        QTest::newRow("variety") << "tab1"
                                 << "Home"
                                 << "startButton"
                                 << "Season 4: Variety";
        QTest::newRow("room") << "tab2"
                              << "Room"
                              << "roomNotAvailable"
                              << "";
        QTest::newRow("solo") << "tab3"
                              << "Solo"
                              << "soloPlayButton"
                              << "";
        QTest::newRow("standard") << "tab0"
                                  << "Home"
                                  << "startButton"
                                  << "Season 4: Standard";
    }
    void eachTabShowsItsView() {
        QFETCH(QString, tab);
        QFETCH(QString, shown);
        QFETCH(QString, item);
        QFETCH(QString, ruleText);
        if (!_client) {
            QVERIFY(Launch());
        }
        QVERIFY(_ui->Tap(tab));
        QTRY_COMPARE(Shown(), shown);
        QTRY_VERIFY(_ui->FindShown(item) != nullptr);
        QVERIFY(_ui->FindShown(QStringLiteral("tabBar")) != nullptr);
        if (!ruleText.isEmpty()) {
            QTRY_COMPARE(_ui->TextOf(QStringLiteral("ruleText")), ruleText);
        }
        Settle();
        _ui->Screenshot(
            QStringLiteral("title-tab-%1.png").arg(QLatin1String(QTest::currentDataTag())));
    }

    // Online play is not part of this version: the rated start says so instead of nothing.
    void theRatedStartSaysTheModeIsNotAvailable() {
        QVERIFY(_ui->Tap(QStringLiteral("startButton")));
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("alertTitle")),
                     QStringLiteral("Not available yet"));
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("alertRightButton")));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("alertTitle")) == nullptr);
    }

    void eachTabMenuPageOpensAndCloses_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("content");
        QTest::newRow("profile") << 0 << "emptyPage0";
        QTest::newRow("ranking") << 1 << "emptyPage1";
        QTest::newRow("records") << 2 << "emptyPage2";
        QTest::newRow("replays") << 3 << "emptyPage3";
        QTest::newRow("settings") << 4 << "settingsPage";
        QTest::newRow("help") << 5 << "helpPage";
    }
    void eachTabMenuPageOpensAndCloses() {
        QFETCH(int, page);
        QFETCH(QString, content);
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
        QTRY_COMPARE(Shown(), QStringLiteral("TabMenu"));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuToggle%1").arg(page)));
        QTRY_VERIFY(_ui->FindShown(content) != nullptr);
        Settle();
        _ui->Screenshot(
            QStringLiteral("tab-menu-%1.png").arg(QLatin1String(QTest::currentDataTag())));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuClose")));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
    }

    void helpShowsEachSection() {
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuToggle5")));
        Settle();
        QStringList bodies;
        for (int row = 0; row < 7; ++row) {
            QVERIFY(_ui->Tap(QStringLiteral("indexRow%1").arg(row)));
            QTRY_VERIFY(!_ui->TextOf(QStringLiteral("helpBody")).isEmpty());
            bodies << _ui->TextOf(QStringLiteral("helpBody"));
        }
        bodies.removeDuplicates();
        QCOMPARE(bodies.size(), 7);
        _ui->Screenshot(QStringLiteral("help.png"));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuClose")));
    }

    void theCreditsOfAFreshBackendAreEmpty() {
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuToggle4")));
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("indexRow2")));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("creditsEmpty")) != nullptr);
        QVERIFY(_ui->Tap(QStringLiteral("indexRow0")));
        Settle();
        _ui->Screenshot(QStringLiteral("settings.png"));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuClose")));
    }

    void theAccountLinksWithGoogle() {
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuToggle4")));
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("indexRow1")));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("linkGoogleButton")) != nullptr);
        QVERIFY(_ui->Tap(QStringLiteral("linkGoogleButton")));
        QTRY_COMPARE_WITH_TIMEOUT(_ui->TextOf(QStringLiteral("alertTitle")),
                                  QStringLiteral("Account Linked"), 20000);
        QVERIFY(Zelbar::Common::Authenticator::Singleton().IsLoggedInWithGoogle());
        Settle();
        _ui->Screenshot(QStringLiteral("settings-account-linked.png"));
        QVERIFY(_ui->Tap(QStringLiteral("alertRightButton")));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("linkGoogleButton")) == nullptr);
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuClose")));
    }

    void cancellingTheLanguageChangeKeepsTheLanguage() {
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuToggle4")));
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("indexRow0")));
        const auto before = _ui->TextOf(QStringLiteral("languageSelectorValue"));
        QVERIFY(_ui->Tap(QStringLiteral("languageSelectorNext")));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("alertLeft1Button")) != nullptr);
        QVERIFY(_ui->Tap(QStringLiteral("alertLeft1Button")));
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("languageSelectorValue")), before);
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuClose")));
    }

    void aNewLanguageRestartsIntoIt() {
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuToggle4")));
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("indexRow0")));
        // Japanese follows English in the selector.
        QVERIFY(_ui->Tap(QStringLiteral("languageSelectorNext")));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("alertRightButton")) != nullptr);
        QVERIFY(_ui->Tap(QStringLiteral("alertRightButton")));
        // The title screen loads again and runs the start-up in the new language.
        QVERIFY(WaitForTitle());
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("startButton")),
                     QStringLiteral("\u30EC\u30FC\u30C8\u6226"));
        QVERIFY(_ui->TextOf(QStringLiteral("ruleText"))
                    .startsWith(QStringLiteral("\u30B7\u30FC\u30BA\u30F3 4")));
        Settle();
        _ui->Screenshot(QStringLiteral("title-japanese.png"));
    }
};

QTEST_MAIN(TitleUiTest)
#include "TitleUi_test.moc"
