/*
 * Keeps the list of languages and switches the application between them. The constructor pairs
 * Table with DisplayNames, picks the system's language as a starting point and applies the stored
 * choice through SetLanguage. That method moves _packageLanguage, the index on which locale and
 * layout direction depend, and swaps the translator. The font follows separately:
 * ChangeCurrentLanguage forgets it, and LoadCurrentFont looks up the family named by the installed
 * translation and answers with LoadedFont or ErrorMessage.
 */
#include "Common/LanguageManager.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QTimer>

#include "Common/Analytics.h"
#include "Common/Services.h"
#include "Common/UserPreferences.h"

namespace Zelbar::Common {

namespace {
// Locale and file suffix are kept apart because they differ for Chinese: locale "zh-Hans" loads
// ":/i18n/zelbar_zh_Hans.qm".
struct TableLanguage {
    const char* name;
    const char* locale;
    const char* file;  // suffix of the compiled translation file
};

// The localisation table's languages, in the order the display names pair with.
constexpr TableLanguage Table[] = {
    {"English", "en", "en"},
    {"Japanese", "ja", "ja"},
    {"Korean", "ko", "ko"},
    {"German", "de", "de"},
    {"ChineseSimplified", "zh-Hans", "zh_Hans"},
    {"ChineseTraditional", "zh-Hant", "zh_Hant"},
    {"Hindi", "hi", "hi"},
    {"Spanish", "es", "es"},
    {"French", "fr", "fr"},
    {"Arabic", "ar", "ar"},
    {"Russian", "ru", "ru"},
    {"Portuguese", "pt", "pt"},
    {"Bengali", "bn", "bn"},
    {"Indonesian", "id", "id"},
    {"Italian", "it", "it"},
    {"Thai", "th", "th"},
    {"Turkish", "tr", "tr"},
    {"Vietnamese", "vi", "vi"},
};
}  // namespace

const QStringList& LanguageManager::DisplayNames() {
    // Entry i belongs to Table[i], so a language is added or moved at the same place in both. The
    // constructor counts by this list, which therefore must not be longer than Table.
    static const QStringList names = {
        QStringLiteral("English"), QStringLiteral("日本語"),    QStringLiteral("한국어"),
        QStringLiteral("Deutsch"), QStringLiteral("简体中文"),  QStringLiteral("繁體中文"),
        QStringLiteral("हिन्दी"),   QStringLiteral("Español"),   QStringLiteral("Français"),
        QStringLiteral("العربية"), QStringLiteral("Русский"),   QStringLiteral("Português"),
        QStringLiteral("বাংলা"),   QStringLiteral("Indonesia"), QStringLiteral("Italiano"),
        QStringLiteral("ไทย"),     QStringLiteral("Türkçe"),    QStringLiteral("Tiếng Việt"),
    };
    return names;
}

LanguageManager::LanguageManager(UserPreferences& preferences, QObject* parent)
    : QObject(parent), _preferences(preferences) {
    const auto& displayNames = DisplayNames();
    for (int i = 0; i < displayNames.size(); ++i) {
        _languageEntities.append({QString::fromLatin1(Table[i].name),
                                  QString::fromLatin1(Table[i].locale), displayNames[i]});
    }
    // Needs the filled list, and must come before CurrentLanguage, whose fallback is looked up
    // through this index.
    _packageLanguage = SystemLanguageIndex();
    SetLanguage(CurrentLanguage().name);
}

LanguageManager* LanguageManager::Instance() {
    auto* services = Services::Current();
    return services != nullptr ? services->Language() : nullptr;
}

LanguageManager* LanguageManager::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would take ownership of the singleton and delete it, although
    // C++ code still holds it.
    QQmlEngine::setObjectOwnership(Instance(), QQmlEngine::CppOwnership);
    return Instance();
}

LanguageEntity LanguageManager::CurrentLanguage() const {
    return _preferences.GetLanguage(GetDefaultLanguage());
}

LanguageEntity LanguageManager::GetDefaultLanguage() const {
    // The index moves with each SetLanguage, so after a change this is the chosen language and no
    // longer the system's.
    return _languageEntities.at(_packageLanguage);
}

QString LanguageManager::CurrentLocale() const {
    return GetDefaultLanguage().locale;
}

bool LanguageManager::IsRightToLeft() const {
    return CurrentLocale() == u"ar";
}

int LanguageManager::IndexOf(const QString& name) const {
    for (int i = 0; i < _languageEntities.size(); ++i) {
        if (_languageEntities[i].name == name) {
            return i;
        }
    }
    return -1;
}

int LanguageManager::SystemLanguageIndex() const {
    // A default-constructed QLocale is the system's unless the application has set another
    // default.
    const QLocale system;
    auto code = QLocale::languageToCode(system.language());
    // Both Chinese entries share the language code "zh", which the table does not hold, so the
    // script decides: Traditional gives "zh-Hant" at index 5, anything else "zh-Hans" at index 4.
    if (code == u"zh") {
        code = system.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh-Hant")
                                                                    : QStringLiteral("zh-Hans");
    }
    for (int i = 0; i < _languageEntities.size(); ++i) {
        if (_languageEntities[i].locale == code) {
            return i;
        }
    }
    // A language outside the table, such as Dutch with "nl", falls back to English.
    return 0;
}

void LanguageManager::SetLanguage(const QString& language) {
    const auto index = IndexOf(language);
    // An unknown name changes nothing: no preference is written and no signal is sent.
    if (index < 0) {
        return;
    }
    // Set before the layout direction below, because IsRightToLeft reads the locale through this
    // index.
    _packageLanguage = index;
    auto translator = std::make_unique<QTranslator>();
    const auto file = QStringLiteral(":/i18n/zelbar_%1.qm").arg(QLatin1String(Table[index].file));
    // The new file is loaded before the old translator is removed, so a failed load leaves the
    // former translations in place.
    if (translator->load(file)) {
        if (_translator) {
            QCoreApplication::removeTranslator(_translator.get());
        }
        QCoreApplication::installTranslator(translator.get());
        _translator = std::move(translator);
    }
    // A plain QCoreApplication has no layout direction, and the cast is then null.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::setLayoutDirection(IsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    }
    _preferences.SetLanguage(_languageEntities[index]);
    // Sent last, so that listeners read the new locale and direction.
    Q_EMIT CurrentLanguageChanged();
}

void LanguageManager::ChangeCurrentLanguage(const QString& language) {
    Q_EMIT LoadedFont(QString());
    // While a family is remembered, LoadCurrentFont repeats it without a new lookup, so it must be
    // forgotten for the next language's font to be found.
    _loadedFont.clear();
    SetLanguage(language);
}

void LanguageManager::LoadCurrentFont(QObject* cancellation) {
    if (!_loadedFont.isEmpty()) {
        Q_EMIT LoadedFont(_loadedFont);
        return;
    }
    //% "Noto Sans"
    const auto key = qtTrId("StandardFont");
    // Completes on a later turn of the event loop, as an asset load would.
    QTimer::singleShot(0, cancellation, [this, key] { FinishFontLoad(key); });
}

void LanguageManager::FinishFontLoad(const QString& key) {
    // On failure _loadedFont stays as it was, so after a language change the next LoadCurrentFont
    // tries again.
    if (!QFontDatabase::families().contains(key)) {
        Analytics::ReportCrash(QStringLiteral("Font asset '%1' is not available").arg(key));
        Q_EMIT ErrorMessage(QStringLiteral("Connection Failed"));
        return;
    }
    _loadedFont = key;
    Q_EMIT LoadedFont(key);
}

}  // namespace Zelbar::Common
