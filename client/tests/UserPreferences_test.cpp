/*
 * Checks what the user preferences keep in an ini file, both through the typed getters and setters
 * and as the raw values on disk. Each case starts without the file, builds one or more
 * UserPreferences on the same path and lets a later instance read what an earlier one stored. A
 * second route through QSettings plants values that the setters would not write and reads the
 * stored forms. The match in progress is also driven through its manager and the title mode
 * through its own free functions, both working on a UserPreferences.
 */
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Common/MatchInProgress/MatchInProgressManager.h"
#include "Common/UserPreferences.h"
#include "Title/TitleModePreference.h"

using namespace Zelbar::Common;
using Zelbar::Title::TitleMode;

// The folder lives as long as the test object and is shared by its cases; only the file inside it
// is renewed.
class UserPreferencesTest : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    QString Path() const { return _dir.filePath(QStringLiteral("preferences.ini")); }
    // Two calls give two independent objects on one file, which is how a restart is played. Used
    // as a temporary, the object is gone at the end of the statement.
    std::unique_ptr<UserPreferences> Fresh() { return std::make_unique<UserPreferences>(Path()); }
    // Goes past UserPreferences, so a text or number it would never store can be put under its
    // key. Call it before the getter under test.
    void WriteRaw(const QString& key, const QVariant& value) {
        QSettings settings(Path(), QSettings::IniFormat);
        settings.setValue(key, value);
    }
    // An absent key gives an invalid QVariant, which toString() turns into an empty string and
    // toInt() into 0.
    QVariant ReadRaw(const QString& key) {
        QSettings settings(Path(), QSettings::IniFormat);
        return settings.value(key);
    }
    // Passed to GetLanguage as the fallback, so getting it back means that no usable language was
    // stored.
    const LanguageEntity _device{QStringLiteral("English"), QStringLiteral("en"),
                                 QStringLiteral("English")};

private Q_SLOTS:
    // Qt Test calls this before every case and every data row, so no row sees what the one before
    // it stored.
    void init() { QFile::remove(Path()); }

    void aFreshInstallationHasTheDefaults() {
        auto preferences = Fresh();
        QVERIFY(preferences->BGMEnabled());
        QVERIFY(preferences->SEEnabled());
        QCOMPARE(Zelbar::Title::GetLastTitleMode(*preferences), TitleMode::Standard);
        QCOMPARE(preferences->GetCurrentTokenMoveType(), QStringLiteral("Normal"));
        QCOMPARE(preferences->GetDeviceId(), std::nullopt);
        QCOMPARE(preferences->GetMatchInProgress(), std::nullopt);
        QVERIFY(preferences->GetIsFirstOpenApp());
        QCOMPARE(preferences->GetLanguage(_device), _device);
        QCOMPARE(preferences->GetStoreReview(), StoreReviewEntity{});
        // The expected text goes through the same formatter instead of being spelled out, because
        // its form may depend on the locale of the machine.
        QCOMPARE(preferences->GetLastShowNews(),
                 UserPreferences::FormatDateTime(QDateTime(QDate(1, 1, 1), QTime(0, 0))));
    }

    void valuesSurviveARestartInTheirStoredForms() {
        const LanguageEntity japanese{QStringLiteral("Japanese"), QStringLiteral("ja"),
                                      QStringLiteral("日本語")};
        {
            auto preferences = Fresh();
            preferences->SetLanguage(japanese);
            preferences->SetBGMEnabled(false);
            preferences->SetSEEnabled(false);
            preferences->SetIsFirstOpenApp(false);
            Zelbar::Title::SetLastTitleMode(*preferences, TitleMode::Variety);
            preferences->SetDeviceId(QStringLiteral("0123456789abcdef0123456789abcdef"));
            preferences->SetStoreReview({3, true});
            preferences->SetCurrentTokenMoveType(QStringLiteral("Teleport"));
            preferences->SetMatchInProgress(MatchInProgressEntity{QStringLiteral("m1"), 12.5f, 2});
            preferences->SetLastShowNews(QStringLiteral("2024/05/01 10:00:00"));
        }
        // The raw forms are pinned as well as the round trip: a changed key, member order or
        // number form would still round-trip here but lose the data of existing installations.
        QCOMPARE(ReadRaw(UserPreferences::BGMKey).toInt(), 0);
        QCOMPARE(ReadRaw(UserPreferences::LastTitleModeKey).toInt(), 2);
        QCOMPARE(ReadRaw(UserPreferences::LanguageKey).toString(),
                 QStringLiteral(R"({"name":"Japanese","locale":"ja","displayName":"日本語"})"));
        // 12.5 is exact in binary, so the float prints without stray digits; a value such as 0.1f
        // could print a longer tail once widened to double.
        QCOMPARE(ReadRaw(UserPreferences::MatchInProgress).toString(),
                 QStringLiteral(R"({"MatchId":"m1","TimeLeft":12.5,"CurrentReturnTimes":2})"));
        QCOMPARE(ReadRaw(UserPreferences::StoreReviewKey).toString(),
                 QStringLiteral(R"({"totalWin":3,"isReviewed":true})"));

        auto preferences = Fresh();
        QVERIFY(!preferences->BGMEnabled());
        QVERIFY(!preferences->SEEnabled());
        QCOMPARE(preferences->GetLanguage(_device), japanese);
        QVERIFY(!preferences->GetIsFirstOpenApp());
        QCOMPARE(Zelbar::Title::GetLastTitleMode(*preferences), TitleMode::Variety);
        QCOMPARE(preferences->GetDeviceId(), QStringLiteral("0123456789abcdef0123456789abcdef"));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(preferences->GetStoreReview(), (StoreReviewEntity{3, true}));
        QCOMPARE(preferences->GetCurrentTokenMoveType(), QStringLiteral("Teleport"));
        QCOMPARE(preferences->GetMatchInProgress(),
                 (MatchInProgressEntity{QStringLiteral("m1"), 12.5f, 2}));
        QCOMPARE(preferences->GetLastShowNews(), QStringLiteral("2024/05/01 10:00:00"));
    }

    // Qt Test pairs this table with its case by the _data suffix, not by position, so another case
    // may stand between them.
    void undecodableTextsFallBack_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("language not JSON") << UserPreferences::LanguageKey << "{oops";
        // Valid JSON is not enough: with locale and displayName missing, the whole device language
        // is expected, not a mix of the stored name and the device's other members.
        QTest::newRow("language missing member")
            << UserPreferences::LanguageKey << R"({"name":"Japanese"})";
        QTest::newRow("store review not JSON") << UserPreferences::StoreReviewKey << "[1,";
        QTest::newRow("store review wrong types")
            << UserPreferences::StoreReviewKey << R"({"totalWin":"3","isReviewed":1})";
    }
    // The practice panel's last choice comes back after a restart; nothing chosen is empty.
    void theLastPracticeRulesSurviveARestart() {
        QVERIFY(Fresh()->GetLastPracticeRules().isEmpty());
        // The repeated 1 shows that order and duplicates are kept, as they would not be in a set.
        Fresh()->SetLastPracticeRules({2, 1, 3, 1});
        QCOMPARE(Fresh()->GetLastPracticeRules(), (QList<int>{2, 1, 3, 1}));
    }

    void undecodableTextsFallBack() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        WriteRaw(key, text);
        auto preferences = Fresh();
        // Both getters are checked in every row: the one whose key is broken must fall back, and
        // the other, whose key is absent, must give its default.
        QCOMPARE(preferences->GetLanguage(_device), _device);
        QCOMPARE(preferences->GetStoreReview(), StoreReviewEntity{});
    }

    void anUndecodableMatchInProgressReadsAsNoneAndIsCleared() {
        WriteRaw(UserPreferences::MatchInProgress, QStringLiteral("not json"));
        auto preferences = Fresh();
        QCOMPARE(preferences->GetMatchInProgress(), std::nullopt);
        // The getter above does the clearing, so this read has to come after it.
        QCOMPARE(ReadRaw(UserPreferences::MatchInProgress).toString(), QString());
    }

    void clearingTheMatchInProgressStoresNull() {
        auto preferences = Fresh();
        MatchInProgress::MatchInProgressManager manager(*preferences);
        manager.SaveEntity({QStringLiteral("m2"), 30.0f, 0});
        manager.Clear();
        // Clearing leaves the text "null" under the key, unlike the undecodable record, which ends
        // up empty; both read as nullopt. The manager and the preferences are still alive here, so
        // the change must be visible without destroying them.
        QCOMPARE(ReadRaw(UserPreferences::MatchInProgress).toString(), QStringLiteral("null"));
        QCOMPARE(manager.GetMatchInProgress(), std::nullopt);
    }

    void matchInProgressUpdatesOnlyAStoredRecord() {
        auto preferences = Fresh();
        MatchInProgress::MatchInProgressManager manager(*preferences);
        manager.UpdateTimeLeft(5.0f);  // a solo clock ticking: no record appears
        manager.IncrementReturnTimes();
        QCOMPARE(manager.GetMatchInProgress(), std::nullopt);
        manager.SaveEntity({QStringLiteral("m3"), 30.0f, 0});
        manager.UpdateTimeLeft(21.5f);
        // A return is allowed at counts 0, 1, 2 and 3; the fourth increment makes the count 4, and
        // the check after the loop expects a refusal.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(manager.GetMatchInProgress()->CanReturnMatch());
            manager.IncrementReturnTimes();
        }
        const auto entity = manager.GetMatchInProgress();
        // The time set before the loop must come through four increments unchanged, so counting a
        // return may not reset the rest of the record.
        QCOMPARE(entity->TimeLeft, 21.5f);
        QCOMPARE(entity->CurrentReturnTimes, 4);
        QVERIFY(!entity->CanReturnMatch());
    }

    void soundSwitchesAreValueStreams() {
        auto preferences = Fresh();
        QSignalSpy music(preferences.get(), &UserPreferences::BGMEnabledChanged);
        // Sound is on in a fresh file, so off and then on are two real changes and two signals are
        // expected, the first carrying false.
        preferences->SetBGMEnabled(false);
        preferences->SetBGMEnabled(true);
        QCOMPARE(music.count(), 2);
        QCOMPARE(music.at(0).first().toBool(), false);
        QVERIFY(preferences->BGMEnabled());
    }

    // The short date of en_US and de_DE has a two-digit year; the stored form must not.
    void theLastNewsOpeningSurvivesEveryLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("de_DE") << "de_DE";
        QTest::newRow("ja_JP") << "ja_JP";
    }
    void theLastNewsOpeningSurvivesEveryLocale() {
        QFETCH(QString, locale);
        // A default-constructed QLocale takes the current default, so this keeps it for restoring
        // at the end; the default is process-wide and would otherwise reach later cases.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const QDateTime shown(QDate(2026, 12, 23), QTime(20, 15, 30), Qt::UTC);
        {
            auto preferences = Fresh();
            QCOMPARE(preferences->GetLastShowNewsTime().date().year(), 1);
            preferences->SetLastShowNewsTime(shown);
        }
        // QDateTime compares moments, so the time read back may be in another time zone form and
        // still be equal.
        QCOMPARE(Fresh()->GetLastShowNewsTime(), shown);
        // What an older version wrote, the locale's short form, still reads in this century.
        WriteRaw(UserPreferences::LastShowNewsKey,
                 UserPreferences::FormatDateTime(shown.toLocalTime()));
        // Only the date is compared, because the short form leaves out the seconds, here 30.
        QCOMPARE(Fresh()->GetLastShowNewsTime().date(), shown.toLocalTime().date());
        QLocale::setDefault(before);
    }

    void aStoredTitleModeThatIsNoModeReadsAsStandard_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<TitleMode>("read");
        QTest::newRow("none chosen") << 0 << TitleMode::Standard;
        QTest::newRow("standard") << 1 << TitleMode::Standard;
        QTest::newRow("variety") << 2 << TitleMode::Variety;
        // 7 and -1 lie on either side of the known modes, so a check of one bound alone would let
        // one of them through.
        QTest::newRow("out of range") << 7 << TitleMode::Standard;
        QTest::newRow("negative") << -1 << TitleMode::Standard;
    }
    void aStoredTitleModeThatIsNoModeReadsAsStandard() {
        QFETCH(int, stored);
        QFETCH(TitleMode, read);
        WriteRaw(UserPreferences::LastTitleModeKey, stored);
        QCOMPARE(Zelbar::Title::GetLastTitleMode(*Fresh()), read);
    }
};

// Runs on a QCoreApplication, so no display is needed. The class is declared in a .cpp file, which
// is why its moc output is included below.
QTEST_GUILESS_MAIN(UserPreferencesTest)
#include "UserPreferences_test.moc"
