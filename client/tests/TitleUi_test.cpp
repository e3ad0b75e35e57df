/*
 * Drives the complete client in one window against a running backend process and a local OAuth
 * provider, finding items by object name and checking the navigation state, properties and texts.
 * The cases are one long session: Qt Test runs them in the order of declaration, and they share
 * the backend, the profile directory and the client. The first case launches the client, and the
 * later ones go on with what it left: the news already opened, the linked account, the chosen
 * language. The cases that add a picture to the news and take the identity provider away come
 * last, because their changes to the backend stay.
 */
#include <QtQml/qqmlextensionplugin.h>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "App/ClientApplication.h"
#include "BackendProcess.h"
#include "Common/Authenticator.h"
#include "Common/Navigation/Navigation.h"
#include "TestOAuthProvider.h"
#include "TestSupport.h"
#include "Title/News/NewsController.h"
#include "UiDriver.h"
#include "UiLaunch.h"

// The QML module is a static plugin here, so it has to be imported by name for the engine to find
// its types.
Q_IMPORT_QML_PLUGIN(ZelbarPlugin)

using Zelbar::App::ClientApplication;
using Zelbar::Common::Navigation::Navigation;
using Zelbar::Tests::BackendProcess;
using Zelbar::Tests::UiDriver;

// The title screen as a player uses it: tabs, the tab menu's pages, the news, the settings.
class TitleUiTest : public QObject {
    Q_OBJECT

    Zelbar::Tests::TestOAuthProvider _provider;
    // Members are destroyed in reverse order: the driver, then the client, and after them the
    // backend and the provider. The client therefore never outlives the services it talks to.
    BackendProcess _backend;
    // One directory for the whole run. What the client stores here at one Launch is found by the
    // next, which is how the news knows that it has opened before.
    QTemporaryDir _profile;
    // Holds the provider's published key file, and later the picture of the last update.
    QTemporaryDir _keys;
    // Its GET follows the provider's redirect by itself, so that one request carries the code on
    // to the redirect address.
    QNetworkAccessManager _browser;
    std::unique_ptr<ClientApplication> _client;
    std::unique_ptr<UiDriver> _ui;

    // The name of the active view, such as Home, News, TabMenu, Room or Solo. Navigation is a
    // singleton, so this needs no client pointer and can be asked in init before the first Launch.
    QString Shown() const { return Navigation::Instance().ActiveState(); }

    // Starts a new client over the same profile and backend, and returns once the title is up. The
    // driver was made for the old client's window, so it goes first, and the old client goes
    // before the new one starts, so that two clients never share the profile. False means that the
    // client did not start or the title did not come.
    bool Launch() {
        _ui.reset();
        _client.reset();
        auto google = _provider.Settings();
        // Settings returned a copy, so clearing the field leaves the provider as it is.
        google.clientId.clear();  // the backend publishes it
        _client = Zelbar::Tests::StartClient({_backend.Url(), _profile.path(), google});
        if (!_client) {
            return false;
        }
        // The authenticator is a singleton that outlives a single client, so the opener is set
        // again at each Launch.
        _ui = std::make_unique<UiDriver>(_client->Window());
        // The "browser" follows the provider's authorization address itself.
        Zelbar::Common::Authenticator::Singleton().SetOpenBrowser(
            [this](const QUrl& url) { _browser.get(QNetworkRequest(url)); });
        return Zelbar::Tests::WaitForTitle(*_client);
    }

    // Looked up from the current scene root at each call, because Launch replaces the client and
    // its scene. Don't keep the pointer across a Launch or a reload.
    Zelbar::Title::News::NewsController* News() const {
        return _client->Scenes()->CurrentRoot()->findChild<Zelbar::Title::News::NewsController*>(
            QStringLiteral("NewsController"));
    }

    // A fixed wait with the event loop running. It is for moments with no condition to poll:
    // before a screenshot, before a tap that a fading view could take, or to give something
    // unwanted the time to appear.
    void Settle() { QTest::qWait(450); }  // fades and the page scroll end

    // Like News, but as a plain QObject: the properties are read by name and the controller's
    // header is not needed.
    QObject* Controller(const QString& name) const {
        return _client->Scenes()->CurrentRoot()->findChild<QObject*>(name);
    }

    // The item must exist. A property that it lacks, or one that is no number, reads as 0, so a
    // misspelt name looks like the resting position of page 0.
    double Number(const QString& item, const char* property) const {
        return _ui->Find(item)->property(property).toDouble();
    }

    // A finger pressed on the item and moved across by dx pixels, slowly enough not to fling;
    // the check runs before the finger lifts.
    void Drag(const QString& item, double dx, const std::function<void()>& whileHeld = {}) {
        auto* area = _ui->FindShown(item);
        // Here and in the other helpers a failed check leaves the helper alone: the case is marked
        // as failed, but its next lines still run.
        QVERIFY(area != nullptr);
        const auto start =
            area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
        QTest::mousePress(_client->Window(), Qt::LeftButton, {}, start);
        constexpr int steps = 16;
        // Each point is reckoned from the start and not from the one before, so rounding does not
        // add up. With dx = -100 the first step lands at -6 (from -6.25) and the sixteenth at
        // exactly -100. At 20 ms a step the movement takes about a third of a second.
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(_client->Window(), start + QPoint(qRound(dx * i / steps), 0), 20);
        }
        // The finger rests before it lifts, so that the area snaps without being flung.
        const auto end = start + QPoint(qRound(dx), 0);
        // The last step already reached this point, so with both waits and the 50 ms before the
        // release the finger stands still for 550 ms.
        QTest::mouseMove(_client->Window(), end, 250);
        QTest::mouseMove(_client->Window(), end, 250);
        // An empty function tests as false, so a drag without a check goes straight to the
        // release.
        if (whileHeld) {
            whileHeld();
        }
        QTest::mouseRelease(_client->Window(), Qt::LeftButton, {}, end, 50);
    }

    // Both areas rest on the page, its toggle's label alone is dark, and the page is shown.
    void ExpectMenuOn(int page) {
        // The page must be 0 to 5: it indexes the list of page names below.
        auto* menu = Controller(QStringLiteral("TabMenuController"));
        // The order matters: the controller takes the page first, then both areas stop snapping,
        // and after that their positions are final and can be compared.
        QTRY_COMPARE(menu->property("page").toInt(), page);
        QTRY_VERIFY(!menu->property("contentSnapping").toBool() &&
                    !menu->property("tabBarSnapping").toBool());
        // Six pages spread over positions 0 to 1, so neighbours lie 0.2 apart and page 3 rests at
        // 0.6. The tolerance of 0.005 is a fortieth of a page, which an area stopped between two
        // pages does not meet.
        const double position = page / 5.0;
        QTRY_VERIFY2(
            qAbs(Number(QStringLiteral("tabMenuPages"), "position") - position) < 0.005,
            qPrintable(QString::number(Number(QStringLiteral("tabMenuPages"), "position"))));
        QTRY_VERIFY2(qAbs(Number(QStringLiteral("tabMenuBar"), "position") - position) < 0.005,
                     qPrintable(QString::number(Number(QStringLiteral("tabMenuBar"), "position"))));
        for (int toggle = 0; toggle < 6; ++toggle) {
            const auto colour = qvariant_cast<QColor>(
                _ui->Find(QStringLiteral("tabMenuToggleLabel%1").arg(toggle))->property("color"));
            // Compared once, without waiting, so the label colours must be final by the time both
            // areas rest. The match is exact, and the two dark colours are close enough to look
            // alike in a screenshot.
            QCOMPARE(colour, toggle == page ? QColor(Qt::black) : QColor(35, 24, 21));
        }
        // In the order of the toggles: the index here is the number in tabMenuToggle0 to
        // tabMenuToggle5.
        const QStringList pages = {QStringLiteral("profilePage"),  QStringLiteral("rankingPage"),
                                   QStringLiteral("recordsPage"),  QStringLiteral("replaysPage"),
                                   QStringLiteral("settingsPage"), QStringLiteral("helpPage")};
        const auto& content = pages.at(page);
        QTRY_VERIFY(_ui->FindShown(content) != nullptr);
    }

    // An absolute tolerance, used both for menu positions, where 0.01 is a twentieth of a page,
    // and for board depths, which run to 40.
    static bool Near(double a, double b) { return qAbs(a - b) < 0.01; }

    // The title screen loaded again, through its start-up, on the home view.
    bool ReloadTitle() {
        // The steps run from left to right and the first failure ends them, so waiting for Home
        // begins after the start-up is done. Unlike Launch, this keeps the client and loads its
        // scene anew.
        if (!_client->Scenes()->LoadScene(QStringLiteral("TitleScene")) ||
            !Zelbar::Tests::WaitForTitle(*_client) ||
            !QTest::qWaitFor([&] { return Shown() == u"Home"; }, 5000)) {
            return false;
        }
        _ui = std::make_unique<UiDriver>(_client->Window());
        return true;
    }

    // The shown texts with a Latin word in them: in a language without Latin letters each one
    // is a text shown without its translation, except the names and fixed texts allowed.
    QStringList LatinTextsShown(const QStringList& allowed) const {
        // Three ASCII letters in a row make a word: "Version" matches, while "OK" or "4" passes
        // unnoticed.
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        QStringList found;
        QList<QQuickItem*> items{_client->Window()->contentItem()};
        // A walk over the whole visual tree with a list as its stack. Children are added before
        // the item itself is judged, so texts below an item that is no text are reached too.
        while (!items.isEmpty()) {
            auto* item = items.takeLast();
            items.append(item->childItems());
            // QQuickText is a private class of Qt Quick, so it is recognised by name. This also
            // covers QML types built on Text.
            if (!item->inherits("QQuickText") || !Zelbar::Tests::UiDriver::IsShown(item)) {
                continue;
            }
            const auto text = item->property("text").toString();
            // An allowed entry matches anywhere in the text: "Version " lets through a line with
            // any number after it. Empty entries are skipped, because each string contains the
            // empty one and a name that reads as empty would otherwise allow everything.
            const bool fixed = std::any_of(allowed.begin(), allowed.end(), [&](const QString& a) {
                return !a.isEmpty() && text.contains(a);
            });
            if (!fixed && word.match(text).hasMatch()) {
                found << text;
            }
        }
        return found;
    }

private Q_SLOTS:
    // Each case starts on the home view, whatever the one before left open.
    void init() {
        // Qt Test calls init before each case and also before each data row, the first time
        // without a client. The tab menu is the one view closed here, so a case that opens the
        // news or another tab has to find its own way back to Home.
        if (_client && Shown() == u"TabMenu") {
            Settle();  // an alert fading out still takes the taps
            _ui->Tap(QStringLiteral("tabMenuClose"));
            QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        }
    }

    // Runs once before all cases. A skip here skips all of them, so a build without the backend
    // reports no failures.
    void initTestCase() {
        if (!BackendProcess::IsAvailable()) {
            QSKIP("zelbar-backend is not built");
        }
        QVERIFY(Zelbar::Tests::WriteReturningProfile(_profile.path()));
        // The settings come before Start, just as the last case sets them before Restart.
        // BackendEntry writes the key file in the same call that makes the entry pointing to it.
        _backend.SetSettings(
            {{"identityProviders",
              QJsonArray{_provider.BackendEntry(_keys.filePath(QStringLiteral("jwks.json")))}}});
        QVERIFY(_backend.Start());
        // This entry is what theSocialMediaButtonShowsWithAPage relies on.
        QVERIFY(_backend.SetConfig(QStringLiteral("social_media"),
                                   QStringLiteral("{\"Url\":\"https://example.org/zelbar\"}")));
        // The news is in place before any client starts, so the first Launch finds it unseen.
        // Later cases compare these exact texts: a changed title must also change in the banner
        // check and in the list of Latin texts allowed in Japanese.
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
        // Creates the client that the following cases go on using.
        QVERIFY(Launch());
        QTRY_COMPARE(Shown(), QStringLiteral("News"));
        // The count belongs to this client's controller: 1 means that the news opened by itself
        // and did not open again, and after the second Launch it starts from 0.
        QCOMPARE(News()->OpenCount(), 1);
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("newsBody")),
                     QStringLiteral("New boards are here."));
        Settle();
        _ui->Screenshot(QStringLiteral("news.png"));
        QVERIFY(_ui->Tap(QStringLiteral("newsNoticesTab")));
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("newsBody")), QStringLiteral("Sunday night."));
        QVERIFY(_ui->Tap(QStringLiteral("newsClose")));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        // Drops the first word of the banner line and keeps the rest, so "Word Season five" would
        // give "Season five". What stands before the title is not checked.
        QCOMPARE(_ui->TextOf(QStringLiteral("bannerTitle")).section(u' ', 1),
                 QStringLiteral("Season five"));

        // The same profile again. That the news stays closed cannot be waited for, so Settle gives
        // it time to open and the state is then compared once.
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

    // The update has no picture: the banner is its title line alone, with no empty frame.
    void theBannerWithoutAPictureShowsNoFrame() {
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        auto* banner = _ui->FindShown(QStringLiteral("updateBanner"));
        QVERIFY(banner != nullptr);
        QVERIFY(!banner->property("hasPicture").toBool());
        QVERIFY(_ui->FindShown(QStringLiteral("bannerPicture")) == nullptr);
        // Without a picture the height is exactly that of the title line;
        // theBannerShowsAnUpdatesPicture checks the other case. This one must run before it, since
        // the picture stays in the news.
        QCOMPARE(banner->height(), banner->property("titleHeight").toReal());
        QVERIFY(_ui->FindShown(QStringLiteral("bannerTitle")) != nullptr);
        // The home view moves up under it.
        auto* rules = _ui->FindShown(QStringLiteral("rulePanel"));
        // Both tops are taken in scene coordinates, as the two items need not share a parent. The
        // panel has to begin less than 100 pixels below the banner's top.
        QVERIFY(rules->mapToScene({0, 0}).y() < banner->mapToScene({0, 0}).y() + 100);
        Settle();
        _ui->Screenshot(QStringLiteral("title-banner-without-picture.png"));
    }

    // The boards turn while the home view shows and the chosen mode's board comes forward.
    void theBoardsTurnAndFollowTheMode() {
        auto* boards = Controller(QStringLiteral("TitleBoardController"));
        QVERIFY(boards != nullptr);
        // The boards load on their own time, so the angle is sampled once they are ready. An
        // advance of more than 0.5 then shows a real turn.
        QTRY_VERIFY(_ui->Find(QStringLiteral("titleBoardStage"))->property("boardsReady").toBool());
        QVERIFY(boards->property("shown").toBool());
        const double before = boards->property("angle").toDouble();
        QTRY_VERIFY(boards->property("angle").toDouble() > before + 0.5);
        QVERIFY(_ui->Tap(QStringLiteral("tab1")));
        // The chosen board stands at depth 0 and the other one 40 away: with Variety the standard
        // board is at 40, with Standard the variety board is at -40. Both values are checked
        // together, so the wait ends when the two boards are in place.
        QTRY_VERIFY(Near(boards->property("standardDepth").toDouble(), 40.0) &&
                    Near(boards->property("varietyDepth").toDouble(), 0.0));
        Settle();
        _ui->Screenshot(QStringLiteral("title-boards-variety.png"));
        QVERIFY(_ui->Tap(QStringLiteral("tab0")));
        QTRY_VERIFY(Near(boards->property("standardDepth").toDouble(), 0.0) &&
                    Near(boards->property("varietyDepth").toDouble(), -40.0));
        Settle();
        _ui->Screenshot(QStringLiteral("title-boards-standard.png"));
        // Covered by another view, nothing is drawn for them.
        QVERIFY(_ui->Tap(QStringLiteral("tab3")));
        QTRY_VERIFY(!boards->property("shown").toBool());
        QVERIFY(_ui->Tap(QStringLiteral("tab0")));
        QTRY_VERIFY(boards->property("shown").toBool());
    }

    // An empty ruleText means that the view has no rule line to check. The row for tab0 stands
    // last because init does not change tabs: it leaves the home view in Standard for the cases
    // that follow.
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
        // Launches when no earlier case has done so, as when this case is run alone by name.
        if (!_client) {
            QVERIFY(Launch());
        }
        QVERIFY(_ui->Tap(tab));
        QTRY_COMPARE(Shown(), shown);
        // The state changes first and the view's items may follow, so the item is waited for
        // separately.
        QTRY_VERIFY(_ui->FindShown(item) != nullptr);
        QVERIFY(_ui->FindShown(QStringLiteral("tabBar")) != nullptr);
        if (!ruleText.isEmpty()) {
            QTRY_COMPARE(_ui->TextOf(QStringLiteral("ruleText")), ruleText);
        }
        Settle();
        _ui->Screenshot(
            QStringLiteral("title-tab-%1.png").arg(QLatin1String(QTest::currentDataTag())));
    }

    // Closing the news or the tab menu returns to the tab it was opened from, and the bar
    // keeps that tab lit.
    void closingAViewReturnsToItsTab_data() {
        // Variety and Standard both show Home, so the state cannot tell them apart; the index of
        // the lit tab does. As above, the row for tab0 ends the set on the home view.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("index");
        QTest::newRow("room") << "tab2"
                              << "Room" << 2;
        QTest::newRow("solo") << "tab3"
                              << "Solo" << 3;
        QTest::newRow("variety") << "tab1"
                                 << "Home" << 1;
        QTest::newRow("standard") << "tab0"
                                  << "Home" << 0;
    }
    void closingAViewReturnsToItsTab() {
        QFETCH(QString, tab);
        QFETCH(QString, shown);
        QFETCH(int, index);
        auto* bar = _ui->Find(QStringLiteral("tabBar"));
        QVERIFY(_ui->Tap(tab));
        QTRY_COMPARE(Shown(), shown);
        // Both views are opened and closed from each tab, so the menu button and the banner must
        // be within reach on all four.
        for (const auto& [open, close] :
             {std::pair{"tabMenuButton", "tabMenuClose"}, std::pair{"updateBanner", "newsClose"}}) {
            QVERIFY(_ui->Tap(QString::fromLatin1(open)));
            QTRY_VERIFY(Shown() == u"TabMenu" || Shown() == u"News");
            Settle();
            QVERIFY(_ui->Tap(QString::fromLatin1(close)));
            QTRY_COMPARE(Shown(), shown);
            // Checked without waiting: the lit tab must be right as soon as the view has returned.
            QCOMPARE(bar->property("selectedTab").toInt(), index);
        }
        Settle();
        _ui->Screenshot(QStringLiteral("title-closed-back-to-%1.png")
                            .arg(QLatin1String(QTest::currentDataTag())));
    }

    // The operator's social-media page gives the title its button.
    void theSocialMediaButtonShowsWithAPage() {
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("socialButton")) != nullptr);
        auto* social = _client->Scenes()->CurrentRoot()->findChild<QObject*>(
            QStringLiteral("SocialMediaController"));
        QVERIFY(social);
        QCOMPARE(social->property("available").toBool(), true);
    }

    // The rating on the title is a button to the season's records.
    void theRatingOpensTheRecords() {
        QVERIFY(_ui->Tap(QStringLiteral("ratingButton")));
        QTRY_COMPARE(Shown(), QStringLiteral("TabMenu"));
        // Page 2 of 0 to 5, whatever that page's view is.
        QTRY_VERIFY(qAbs(Number(QStringLiteral("tabMenuPages"), "position") - 0.4) < 0.005);
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuClose")));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
    }

    // Online play is not part of this version: the rated start says so instead of nothing.
    void theRatedStartSaysTheModeIsNotAvailable() {
        QVERIFY(_ui->Tap(QStringLiteral("startButton")));
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("alertTitle")),
                     QStringLiteral("Not available yet"));
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("alertRightButton")));
        // Waits until the alert is gone, since one that is still fading would take the first tap
        // of the next case.
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("alertTitle")) == nullptr);
    }

    // The page number is the one in the toggle's name, and the row's name goes into the
    // screenshot's file name, as in tab-menu-help.png.
    void eachTabMenuPageOpensAndCloses_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("content");
        QTest::newRow("profile") << 0 << "profilePage";
        QTest::newRow("ranking") << 1 << "rankingPage";
        QTest::newRow("records") << 2 << "recordsPage";
        QTest::newRow("replays") << 3 << "replaysPage";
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

    // Dragging the pages carries the tab bar along, and dragging the tab bar carries the pages.
    void draggingOneAreaCarriesTheOther() {
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
        QTRY_COMPARE(Shown(), QStringLiteral("TabMenu"));
        Settle();
        // The menu opens on page 0 even though the case before left it on the help page. The
        // positions below count from there.
        ExpectMenuOn(0);
        const auto pages = QStringLiteral("tabMenuPages");
        const auto bar = QStringLiteral("tabMenuBar");
        const double width = _ui->Find(pages)->width();
        const auto together = [&] {
            const double content = Number(pages, "position");
            // One page is 0.2 of the way. A drag of 0.6 of the width, with pages as wide as the
            // area, comes to about 0.12, so 0.03 proves that the pages moved at all, and letting
            // go past the middle snaps to page 1.
            QVERIFY2(content > 0.03, qPrintable(QString::number(content)));
            QTRY_VERIFY2(
                Near(Number(bar, "position"), Number(pages, "position")),
                qPrintable(QStringLiteral("%1 %2").arg(Number(bar, "position")).arg(content)));
        };
        Drag(pages, -0.6 * width, together);
        ExpectMenuOn(1);
        // The bar needs a shorter way than the pages: two thirds of the width take it from page 1
        // to page 3, from 0.2 to 0.6. The bound of 0.25 lies just past the start.
        Drag(bar, -2.0 * width / 3, [&] {
            const double tabBar = Number(bar, "position");
            QVERIFY2(tabBar > 0.25, qPrintable(QString::number(tabBar)));
            QTRY_VERIFY2(Near(Number(pages, "position"), Number(bar, "position")),
                         qPrintable(QStringLiteral("%1 %2")
                                        .arg(Number(pages, "position"))
                                        .arg(Number(bar, "position"))));
        });
        ExpectMenuOn(3);
        Settle();
        _ui->Screenshot(QStringLiteral("tab-menu-dragged.png"));
        Drag(pages, 0.6 * width);
        ExpectMenuOn(2);
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuClose")));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
    }

    void helpShowsEachSection() {
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuToggle5")));
        Settle();
        QStringList bodies;
        for (int row = 0; row < 8; ++row) {
            QVERIFY(_ui->Tap(QStringLiteral("indexRow%1").arg(row)));
            QTRY_VERIFY(!_ui->TextOf(QStringLiteral("helpBody")).isEmpty());
            bodies << _ui->TextOf(QStringLiteral("helpBody"));
        }
        // Waiting for a text that is not empty does not prove that it changed, since the section
        // before also had one. Eight different texts do: a row that kept the old body would leave
        // fewer than eight here.
        bodies.removeDuplicates();
        QCOMPARE(bodies.size(), 8);
        _ui->Screenshot(QStringLiteral("help.png"));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuClose")));
    }

    // Nothing in initTestCase gives the backend any credits, so the page must show its empty
    // state. Row 0 is chosen again so that the screenshot shows the language list.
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
        // The tap runs the whole sign-in: the authorization address goes to the opener set in
        // Launch, the provider redirects with a code, and the code is traded for tokens. This
        // crosses several processes and requests, hence 20 seconds instead of the usual 5.
        QVERIFY(_ui->Tap(QStringLiteral("linkGoogleButton")));
        QTRY_COMPARE_WITH_TIMEOUT(_ui->TextOf(QStringLiteral("alertTitle")),
                                  QStringLiteral("Account Linked"), 20000);
        QVERIFY(Zelbar::Common::Authenticator::Singleton().IsLoggedInWithGoogle());
        Settle();
        _ui->Screenshot(QStringLiteral("settings-account-linked.png"));
        // One button, and it restarts the title with the linked account.
        QVERIFY(_ui->FindShown(QStringLiteral("alertLeft1Button")) == nullptr);
        QCOMPARE(_ui->TextOf(QStringLiteral("alertRightButton")),
                 qtTrId("Settings/RestartButtonLabel"));
        QVERIFY(_ui->Tap(QStringLiteral("alertRightButton")));
        QVERIFY(Zelbar::Tests::WaitForTitle(*_client));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        // Asked again after the restart, to show that the link outlasts the reload of the title.
        // The cases after this one run with the linked account.
        QVERIFY(Zelbar::Common::Authenticator::Singleton().IsLoggedInWithGoogle());
    }

    // Tapping a language opens an alert first, and its left button cancels. Row 0 must be the
    // current one at the start, so this case has to come before the change to Japanese.
    void cancellingTheLanguageChangeKeepsTheLanguage() {
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuToggle4")));
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("indexRow0")));
        QVERIFY(_ui->Find(QStringLiteral("languageRow0"))->property("current").toBool());
        // Any language is one tap away: Vietnamese, the last of the list.
        QVERIFY(_ui->Tap(QStringLiteral("languageRow17")));
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("alertLeft1Button")) != nullptr);
        _ui->Screenshot(QStringLiteral("settings-language-list.png"));
        QVERIFY(_ui->Tap(QStringLiteral("alertLeft1Button")));
        QTRY_VERIFY(_ui->Find(QStringLiteral("languageRow0"))->property("current").toBool());
        QVERIFY(!_ui->Find(QStringLiteral("languageRow17"))->property("current").toBool());
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuClose")));
    }

    void aNewLanguageRestartsIntoIt() {
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuToggle4")));
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("indexRow0")));
        QVERIFY(_ui->Tap(QStringLiteral("languageName1")));  // 日本語
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("alertRightButton")) != nullptr);
        QVERIFY(_ui->Tap(QStringLiteral("alertRightButton")));
        // The title screen loads again and runs the start-up in the new language.
        QVERIFY(Zelbar::Tests::WaitForTitle(*_client));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        // The label is waited for, because reaching Home does not yet say that its texts are the
        // new ones.
        QTRY_COMPARE(_ui->TextOf(QStringLiteral("startButton")),
                     QStringLiteral("\u30EC\u30FC\u30C8\u6226"));
        QVERIFY(_ui->TextOf(QStringLiteral("ruleText"))
                    .startsWith(QStringLiteral("\u30B7\u30FC\u30BA\u30F3 4")));
        Settle();
        _ui->Screenshot(QStringLiteral("title-japanese.png"));
        // The player's name, the news of the test backend (in English only), the version line
        // and the grade names are not the app's texts to translate.
        const auto latin = LatinTextsShown(
            {_ui->TextOf(QStringLiteral("playerName")), QStringLiteral("Season five"),
             QStringLiteral("Version "), _ui->TextOf(QStringLiteral("gradeName"))});
        // On failure the message lists all the untranslated texts at once, not just the first.
        QVERIFY2(latin.isEmpty(), qPrintable(latin.join(QStringLiteral(" | "))));
    }

    // German has the longest words: every page title and toggle label fits its own place.
    void germanTextsFitTheTabMenu() {
        // Set before the reload, because the title takes its language during start-up. The result
        // is held until the case ends.
        const auto language = Zelbar::Tests::LanguageForTheCase(QStringLiteral("German"));
        QVERIFY(ReloadTitle());
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
        QTRY_COMPARE(Shown(), QStringLiteral("TabMenu"));
        for (int page = 0; page < 6; ++page) {
            QVERIFY(_ui->Tap(QStringLiteral("tabMenuToggle%1").arg(page)));
            Settle();
            // All six titles and labels are measured on each page. Titles are made near the chosen
            // page, so visiting every page gets each of them measured at least once, while a
            // missing toggle label fails at once.
            for (int i = 0; i < 6; ++i) {
                for (const auto& name : {QStringLiteral("tabMenuBarTitle%1").arg(i),
                                         QStringLiteral("tabMenuToggleLabel%1").arg(i)}) {
                    auto* text = _ui->Find(name);
                    if (text == nullptr && name.startsWith(u"tabMenuBarTitle")) {
                        continue;  // a title far from the chosen page is not made yet
                    }
                    QVERIFY2(text, qPrintable(name));
                    // The content size is that of the laid-out text and can exceed the item's own
                    // size, which is how an overflow shows. Half a pixel is left for rounding.
                    const auto width = text->property("contentWidth").toReal();
                    const auto height = text->property("contentHeight").toReal();
                    QVERIFY2(width <= text->width() + 0.5 && height <= text->height() + 0.5,
                             qPrintable(name + ": " + text->property("text").toString()));
                }
            }
            if (page == 3) {
                _ui->Screenshot(QStringLiteral("tab-menu-german.png"));
            }
        }
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuClose")));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
    }

    // Right to left: the title mirrors, with the player's texts clear of the menu button and
    // every shown text inside the window.
    void theTitleInArabic() {
        const auto language = Zelbar::Tests::LanguageForTheCase(QStringLiteral("Arabic"));
        QVERIFY(ReloadTitle());
        Settle();
        _ui->Screenshot(QStringLiteral("title-arabic.png"));
        // The item's box in scene coordinates, so that items with different parents can be
        // compared.
        const auto rect = [](const QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const auto menu = rect(_ui->FindShown(QStringLiteral("tabMenuButton")));
        QVERIFY(menu.center().x() < _client->Window()->width() / 2.0);  // mirrored: on the left
        for (const auto* name : {"playerName", "ratingText", "gradeName"}) {
            auto* text = _ui->FindShown(QString::fromLatin1(name));
            QVERIFY2(text, name);
            QVERIFY2(!rect(text).intersects(menu), name);
        }
        const QRectF window(QPointF(0, 0), _client->Window()->size());
        QList<QQuickItem*> items{_client->Window()->contentItem()};
        while (!items.isEmpty()) {
            auto* item = items.takeLast();
            items.append(item->childItems());
            if (item->inherits("QQuickText") && UiDriver::IsShown(item) &&
                !item->property("text").toString().isEmpty()) {
                // The centre of the box is tested, so a text whose box reaches past the edge still
                // passes while its middle is inside.
                QVERIFY2(window.contains(rect(item).center()),
                         qPrintable(item->property("text").toString()));
            }
        }
    }

    // An update with a picture: the banner shows it in its frame, at full height.
    void theBannerShowsAnUpdatesPicture() {
        QImage picture(360, 150, QImage::Format_RGB32);
        picture.fill(QColor(0x2e, 0x8b, 0x57));
        const auto file = _keys.filePath(QStringLiteral("banner.png"));
        QVERIFY(picture.save(file));
        // The optional last argument is the picture's path. This update stays on the backend as
        // the newest one, so cases that expect "Season five" in the banner must come before.
        QVERIFY(_backend
                    .Admin({QStringLiteral("add-news"), QStringLiteral("updates"),
                            QStringLiteral("{\"title\":{\"en\":\"Picture day\"},\"body\":{\"en\":"
                                           "\"With a picture.\"}}"),
                            file})
                    .has_value());
        // A new client is needed to see the update arrive as unseen news; it opens by itself once
        // more and has to be closed to reach the banner.
        QVERIFY(Launch());
        QTRY_COMPARE(Shown(), QStringLiteral("News"));  // newer than the last opening
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("newsClose")));
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        auto* banner = _ui->FindShown(QStringLiteral("updateBanner"));
        QVERIFY(banner != nullptr);
        // The picture loads after the banner appears, so the wait covers both: the item must be
        // shown, and then its image must be ready.
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("bannerPicture")) != nullptr &&
                    _ui->FindShown(QStringLiteral("bannerPicture"))->property("status").toInt() ==
                        1);  // Image.Ready
        QVERIFY(banner->property("hasPicture").toBool());
        QCOMPARE(banner->height(), banner->property("pictureHeight").toReal());
        Settle();
        _ui->Screenshot(QStringLiteral("title-banner-with-picture.png"));
    }

    // Against a backend that accepts no Google accounts, the account page offers none.
    void theAccountPageOffersNoGoogleWithoutProviders() {
        // Empty settings drop the identity provider given in initTestCase, and the backend takes
        // them at the restart. Sign-in with Google is gone from here on, so this case stays last.
        _backend.SetSettings({});
        QVERIFY(_backend.Restart());
        QVERIFY(Launch());
        // The news does not open now, because the launch in the case before has already shown the
        // newest update.
        QTRY_COMPARE(Shown(), QStringLiteral("Home"));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuButton")));
        QVERIFY(_ui->Tap(QStringLiteral("tabMenuToggle4")));
        Settle();
        QVERIFY(_ui->Tap(QStringLiteral("indexRow1")));
        // Asked after the page's own question on the same connection, so answered after it.
        const auto offered = Zelbar::Common::Authenticator::Singleton().OffersGoogle();
        QVERIFY(Zelbar::Tests::WaitFor(offered));
        QVERIFY(!offered.result());
        QTRY_VERIFY(_ui->FindShown(QStringLiteral("settingsAccount")) != nullptr);
        // Lets an answer that is already queued reach the settings controller. The checks below
        // are for something absent, and without this they could pass merely because the answer had
        // not been handled.
        QCoreApplication::processEvents();
        QVERIFY(
            !Controller(QStringLiteral("SettingsController"))->property("googleOffered").toBool());
        QVERIFY(_ui->FindShown(QStringLiteral("linkGoogleButton")) == nullptr);
        Settle();
        _ui->Screenshot(QStringLiteral("settings-account-no-provider.png"));
    }
};

// Creates the application object before the test object, which the network manager and the windows
// need, and then runs the cases.
QTEST_MAIN(TitleUiTest)
#include "TitleUi_test.moc"
