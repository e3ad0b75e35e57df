/*
 * Exercises the language manager against a settings file on disk, and checks the translation
 * sources for gaps. The manager tests share one temporary directory: init deletes the settings
 * file and builds new preferences and a new manager on it, and cleanup drops the manager again.
 * The other tests leave the manager alone and read the key list and the .ts files from the source
 * tree through the helpers at the top, so what they judge is the sources rather than what the
 * manager has loaded.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>

#include "Common/LanguageManager.h"
#include "Common/UserPreferences.h"

using namespace Zelbar::Common;

namespace {
QString SourcePath(const QString& relative) {
    // The directory macro must expand to a string literal, because it is joined to the slash at
    // compile time. An empty relative path gives the client root, which the scan for used ids
    // starts from.
    return QStringLiteral(ZELBAR_CLIENT_SOURCE_DIR "/") + relative;
}

QStringList KeyList() {
    QFile file(SourcePath(QStringLiteral("i18n/keys.txt")));
    // An unreadable list comes back empty instead of failing here. Callers have to notice: the key
    // test demands more than 100 keys, since a loop over none would pass.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// id -> translation text of every finished message of a .ts file.
QMap<QString, QString> Translations(const QString& path) {
    QFile file(path);
    QMap<QString, QString> found;
    if (!file.open(QIODevice::ReadOnly)) {
        return found;
    }
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        // The id is kept from the message element until its translation element arrives. Malformed
        // XML also ends the loop, because atEnd turns true on an error, and the entries read so
        // far are returned.
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"message") {
            id = xml.attributes().value(QStringLiteral("id")).toString();
        } else if (xml.name() == u"translation") {
            // Read the attribute before the text: readElementText moves the reader on to the end
            // tag. Any type value, such as "unfinished", keeps the entry out of the map, so a
            // later lookup gives an empty string just as for a missing id.
            const bool finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            const auto text = xml.readElementText();
            if (finished) {
                found.insert(id, text);
            }
        }
    }
    return found;
}

// Used to build the names i18n/zelbar_<code>.ts. A code without a readable file gives an empty
// map, which fails both the font and the key test.
const QStringList FileCodes = {"en", "ja", "ko", "de", "zh_Hans", "zh_Hant", "hi", "es", "fr",
                               "ar", "ru", "pt", "bn", "id",      "it",      "th", "tr", "vi"};
}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    // Declared before the manager, which is built on a reference to it, so that it is destroyed
    // after the manager.
    std::unique_ptr<UserPreferences> _preferences;
    std::unique_ptr<LanguageManager> _manager;

private Q_SLOTS:
    void init() {
        // Without this the new manager would take up the language stored by the test before.
        QFile::remove(_dir.filePath(QStringLiteral("p.ini")));
        _preferences = std::make_unique<UserPreferences>(_dir.filePath(QStringLiteral("p.ini")));
        _manager = std::make_unique<LanguageManager>(*_preferences);
    }
    // Drops the manager before the next init replaces the preferences it was built on.
    void cleanup() { _manager.reset(); }

    void listsTheEighteenLanguagesInOrder() {
        const auto& languages = _manager->LanguageEntities();
        QCOMPARE(languages.size(), 18);
        QCOMPARE(languages[1].displayName, QStringLiteral("日本語"));
        QCOMPARE(languages[9].locale, QStringLiteral("ar"));
        QCOMPARE(languages[17].displayName, QStringLiteral("Tiếng Việt"));
    }

    void storesTheChosenLanguageAndTranslatesWithIt() {
        _manager->SetLanguage(QStringLiteral("Japanese"));
        // Read from the preferences and not from the manager, which shows that the choice was
        // stored.
        QCOMPARE(_preferences->GetLanguage({}).locale, QStringLiteral("ja"));
        QCOMPARE(qtTrId("Common/Cancel"), QStringLiteral("キャンセル"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        _manager->SetLanguage(QStringLiteral("Arabic"));
        QVERIFY(_manager->IsRightToLeft());
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // The layout direction belongs to the whole application, so going back to a left-to-right
        // language has to set it again.
        _manager->SetLanguage(QStringLiteral("English"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void aStoredLanguageIsTakenUpAtCreation() {
        _manager->SetLanguage(QStringLiteral("German"));
        // The old manager is gone before the new one is made, which leaves the preferences as the
        // source of the German locale.
        _manager.reset();
        _manager = std::make_unique<LanguageManager>(*_preferences);
        QCOMPARE(_manager->CurrentLocale(), QStringLiteral("de"));
        QCOMPARE(qtTrId("Common/Cancel"), QStringLiteral("Abbrechen"));
    }

    void loadsTheFontOfTheLanguageOnceAndReusesIt() {
        _manager->SetLanguage(QStringLiteral("Japanese"));
        QSignalSpy fonts(_manager.get(), &LanguageManager::LoadedFont);
        _manager->LoadCurrentFont(this);
        // wait succeeds only for a signal sent while it runs the event loop, so the first load has
        // to finish asynchronously.
        QVERIFY(fonts.wait(2000));
        // takeFirst empties the spy, so the count of 1 below stands for the second request alone,
        // answered without running the event loop.
        QCOMPARE(fonts.takeFirst().first().toString(), QStringLiteral("Noto Sans CJK JP"));
        _manager->LoadCurrentFont(this);  // already loaded: published at once
        QCOMPARE(fonts.count(), 1);
        // No load is asked for after this switch, yet an empty family is published at once and
        // replaces the Japanese one.
        _manager->ChangeCurrentLanguage(QStringLiteral("Thai"));
        QCOMPARE(fonts.last().first().toString(), QString());
        QCOMPARE(_manager->GetCurrentFont(), QString());
    }

    void aCancelledFontLoadPublishesNothing() {
        QSignalSpy fonts(_manager.get(), &LanguageManager::LoadedFont);
        auto cancellation = std::make_unique<QObject>();
        _manager->LoadCurrentFont(cancellation.get());
        // The object passed in serves as a lifetime token. It is destroyed before the event loop
        // runs again, so the load still pending must drop its result during the wait.
        cancellation.reset();
        QTest::qWait(50);
        QCOMPARE(fonts.count(), 0);
    }

    void everyLanguageNamesAnInstalledFont() {
        const auto families = QFontDatabase::families();
        for (const auto& code : FileCodes) {
            // The StandardFont entry holds a font family name instead of screen text. A missing
            // entry gives an empty name, which is reported together with the language code.
            const auto font = Translations(SourcePath("i18n/zelbar_" + code + ".ts"))
                                  .value(QStringLiteral("StandardFont"));
            QVERIFY2(families.contains(font), qPrintable(code + ": " + font));
        }
    }

    void everyLanguageTranslatesEveryKey_data() {
        QTest::addColumn<QString>("code");
        for (const auto& code : FileCodes) {
            QTest::newRow(qPrintable(code)) << code;
        }
    }
    void everyLanguageTranslatesEveryKey() {
        QFETCH(QString, code);
        const auto keys = KeyList();
        QVERIFY(keys.size() > 100);
        const auto translations = Translations(SourcePath("i18n/zelbar_" + code + ".ts"));
        const auto english = Translations(SourcePath(QStringLiteral("i18n/zelbar_en.ts")));
        int sameAsEnglish = 0;
        for (const auto& key : keys) {
            // Covers missing, unfinished and blank entries alike, as value() returns an empty
            // string for an id that is not in the map.
            QVERIFY2(!translations.value(key).trimmed().isEmpty(), qPrintable(key));
            QVERIFY2(!translations.value(key).contains(QStringLiteral("TODO")), qPrintable(key));
            sameAsEnglish += translations.value(key) == english.value(key) ? 1 : 0;
        }
        // Names such as "Zelbar" stay, but a language copied from English is not a translation.
        if (code != u"en") {
            // Integer division sets the limit: with 200 keys it is 40, so 39 equal texts pass and
            // 40 fail. English is left out because it matches itself on every key.
            QVERIFY2(sameAsEnglish < keys.size() / 5, qPrintable(QString::number(sameAsEnglish)));
        }
    }

    // An id used in the code but missing from the list shows as the bare id on screen.
    void everyIdTheCodeAsksForIsListed() {
        const auto keys = KeyList();
        // Matches calls such as qsTrId("...") and qtTrId("...") with a literal straight after the
        // bracket, and captures the id. Ids held in variables are not found.
        static const QRegularExpression call(QStringLiteral("qs?t?TrId\\(\"([^\"]+)\""));
        QStringList missing;
        QDirIterator files(SourcePath(QString()), {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // fileName() is the full path here, so the folder test works on it. Tests are skipped,
            // as are files that cannot be opened.
            if (file.fileName().contains(u"/tests/") || !file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const auto text = QString::fromUtf8(file.readAll());
            for (auto it = call.globalMatch(text); it.hasNext();) {
                const auto id = it.next().captured(1);
                if (!keys.contains(id)) {
                    missing << QFileInfo(file.fileName()).fileName() + ": " + id;
                }
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
    }
};

QTEST_MAIN(LanguageTest)
#include "Language_test.moc"
