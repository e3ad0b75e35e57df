#include <QJsonObject>
#include <QTest>
#include <stdexcept>

#include "Common/AppVersionEntity.h"
#include "Common/MaintenanceEntity.h"
#include "Common/Util/VersionChecker.h"
#include "Title/News/NewsItemEntity.h"
#include "Title/SocialMediaController.h"

using Zelbar::Common::AppVersionEntity;
using Zelbar::Common::MaintenanceEntity;
using Zelbar::Common::Util::VersionChecker;
using Zelbar::Title::News::NewsItemEntity;

// The decisions the start-up makes on the backend's parameters and lists.
class StartChecksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void comparesVersions_data() {
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("old");
        // The missing third part counts as 0, so 1.2 equals 1.2.0 and the client is not old.
        QTest::newRow("two parts read as .0") << "1.2.0"
                                              << "1.2" << false;
        QTest::newRow("lower patch") << "1.1.9"
                                     << "1.2" << true;
        QTest::newRow("two parts below three") << "1.2"
                                               << "1.2.1" << true;
        QTest::newRow("equal") << "0.1.0"
                               << "0.1.0" << false;
        QTest::newRow("newer") << "0.2.0"
                               << "0.1.9" << false;
        // Compared as text, "1.10.0" would sort before "1.9.0" and a newer client would be sent to
        // update.
        QTest::newRow("numbers, not text") << "1.10.0"
                                           << "1.9.0" << false;
        QTest::newRow("fewer parts is lower") << "1.2.3"
                                              << "1.2.3.1" << true;
        QTest::newRow("more parts, same start") << "1.2.3.1"
                                                << "1.2.3" << false;
    }
    void comparesVersions() {
        QFETCH(QString, mine);
        QFETCH(QString, latest);
        QFETCH(bool, old);
        QCOMPARE(VersionChecker::IsOldVersion(mine, latest), old);
    }

    void aMalformedVersionCannotBeCompared_data() {
        QTest::addColumn<QString>("version");
        // Two to four parts are accepted, as the table above shows; one or five are refused. Empty
        // parts, signs, letters and trailing words are refused as well, rather than read as 0.
        for (const char* bad : {"1", "1.2.3.4.5", "1.x", "", "1..2", "-1.2", "+1.2", "1.2 beta"}) {
            QTest::newRow(bad) << QString::fromLatin1(bad);
        }
    }
    void aMalformedVersionCannotBeCompared() {
        QFETCH(QString, version);
        // The first argument is well formed, so the exception can come from the second one alone.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 VersionChecker::IsOldVersion(QStringLiteral("1.0.0"), version));
    }

    void readsTheRemoteParametersWithoutRegardToCase() {
        const auto maintenance =
            MaintenanceEntity::FromJson({{"isundermaintenance", true}, {"UNTIL", 1700000000}});
        QVERIFY(maintenance && maintenance->IsUnderMaintenance);
        QCOMPARE(maintenance->Until, 1700000000);
        // Without the maintenance flag there is no entity at all, rather than one that reads as
        // "not under maintenance".
        QVERIFY(!MaintenanceEntity::FromJson({{"Until", 0}}));
        const auto version =
            AppVersionEntity::FromJson({{"latestversion", "1.2"}, {"storeurl", "https://x/"}});
        QVERIFY(version);
        QCOMPARE(version->LatestVersion, QStringLiteral("1.2"));
        // The latest version is required: a store address alone gives the start-up nothing to
        // compare.
        QVERIFY(!AppVersionEntity::FromJson({{"StoreUrl", "https://x/"}}));
    }

    void newsTextsFallBackWhenTheLanguageHasNone() {
        const QMap<QString, QString> texts{{"en", "Hello"}, {"ja", "Konnichiwa"}};
        QCOMPARE(NewsItemEntity::TextFor(texts, "ja"), QStringLiteral("Konnichiwa"));
        // There is no "de" text, so the "en" one is used. The next check has neither and takes the
        // one text present; with no texts the result is an empty string.
        QCOMPARE(NewsItemEntity::TextFor(texts, "de"), QStringLiteral("Hello"));
        QCOMPARE(NewsItemEntity::TextFor({{"ko", "Annyeong"}}, "de"), QStringLiteral("Annyeong"));
        QCOMPARE(NewsItemEntity::TextFor({}, "de"), QString());
        QVERIFY(!NewsItemEntity::FromJson({{"id", "n1"}}));  // no date: cannot be ordered
    }

    // Only a web address becomes the social-media page; anything else hides the button.
    void theSocialMediaPageIsAWebAddressOnly_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("page");
        QTest::newRow("https") << "https://example.org/zelbar"
                               << "https://example.org/zelbar";
        QTest::newRow("http") << "http://example.org/"
                              << "http://example.org/";
        QTest::newRow("a file") << "file:///etc/passwd"
                                << "";
        QTest::newRow("a program") << "javascript:alert(1)"
                                   << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void theSocialMediaPageIsAWebAddressOnly() {
        QFETCH(QString, url);
        QFETCH(QString, page);
        QCOMPARE(Zelbar::Title::SocialMediaController::PageOf({{QStringLiteral("Url"), url}}),
                 page);
    }
};

QTEST_GUILESS_MAIN(StartChecksTest)
#include "StartChecks_test.moc"
