/*
 * Keeps the player's settings in an INI file through QSettings, under one key per setting. Getters
 * read the stored value and fall back to a default when it is missing or unusable; setters write
 * it. The two sound switches are also held in fields and announced by signals. Instance() builds
 * the shared object on first use, so a custom file path has to be set before that.
 */
#include "Common/UserPreferences.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>

#include "Common/Util/JsonText.h"

namespace Zelbar::Common {

namespace {
// A static inside a function exists from its first use, whichever caller comes first.
QString& SettingsFilePath() {
    static QString path;
    return path;
}
}  // namespace

void UserPreferences::SetSettingsFilePath(const QString& path) {
    SettingsFilePath() = path;
}

UserPreferences& UserPreferences::Instance() {
    // The lambda runs once, so a path set later has no effect. The application object is the
    // parent and deletes the preferences, so the reference must not be used after it is gone.
    static auto* preferences = [] {
        auto path = SettingsFilePath();
        if (path.isEmpty()) {
            path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                   QStringLiteral("/preferences.ini");
        }
        return new UserPreferences(path, QCoreApplication::instance());
    }();
    return *preferences;
}

UserPreferences::UserPreferences(const QString& settingsFilePath, QObject* parent)
    : QObject(parent), _settings(settingsFilePath, QSettings::IniFormat) {
    // Fills the fields from the file without emitting a signal.
    _bgmEnabled = GetBGMEnabled();
    _seEnabled = GetSEEnabled();
}

int UserPreferences::IntValue(const QString& key, int whenAbsent) const {
    bool ok = false;
    const auto value = _settings.value(key).toInt(&ok);
    // A missing key and text that is no number both give `whenAbsent`.
    return ok ? value : whenAbsent;
}

QString UserPreferences::TextValue(const QString& key, const QString& whenAbsent) const {
    const auto value = _settings.value(key);
    // Only a missing key gives `whenAbsent`; a stored empty text comes back empty.
    return value.isValid() ? value.toString() : whenAbsent;
}

LanguageEntity UserPreferences::GetLanguage(const LanguageEntity& whenAbsent) const {
    const auto object = Util::JsonText::ParseObject(TextValue(LanguageKey));
    const auto language = object ? LanguageEntity::FromJson(*object) : std::nullopt;
    // Missing text, broken JSON and an object that FromJson rejects all end in `whenAbsent`.
    return language.value_or(whenAbsent);
}

void UserPreferences::SetLanguage(const LanguageEntity& language) {
    _settings.setValue(LanguageKey, language.ToJsonText());
}

bool UserPreferences::GetBGMEnabled() const {
    // On by default; a stored number other than 1 means off.
    return IntValue(BGMKey, 1) == 1;
}

void UserPreferences::SetBGMEnabled(bool enabled) {
    _settings.setValue(BGMKey, enabled ? 1 : 0);
    _bgmEnabled = enabled;
    // Emitted last, so a listener that asks back gets the new value, and emitted even when the
    // value did not change.
    Q_EMIT BGMEnabledChanged(enabled);
}

bool UserPreferences::GetSEEnabled() const {
    return IntValue(SEKey, 1) == 1;
}

void UserPreferences::SetSEEnabled(bool enabled) {
    _settings.setValue(SEKey, enabled ? 1 : 0);
    _seEnabled = enabled;
    Q_EMIT SEEnabledChanged(enabled);
}

QString UserPreferences::FormatDateTime(const QDateTime& dateTime) {
    // The device culture's general form: short date with long time.
    const QLocale locale;
    return locale.toString(dateTime.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(dateTime.time(), QLocale::LongFormat);
}

// Returns the stored text as it is. SetLastShowNewsTime writes the same key, so this can be an ISO
// text as well as one in the locale's form.
QString UserPreferences::GetLastShowNews() const {
    static const QDateTime earliest(QDate(1, 1, 1), QTime(0, 0, 0));
    return TextValue(LastShowNewsKey, FormatDateTime(earliest));
}

void UserPreferences::SetLastShowNews(const QString& dateTime) {
    _settings.setValue(LastShowNewsKey, dateTime);
}

QDateTime UserPreferences::GetLastShowNewsTime() const {
    static const QDateTime earliest(QDate(1, 1, 1), QTime(0, 0, 0), Qt::UTC);
    const auto text = TextValue(LastShowNewsKey);
    if (text.isEmpty()) {
        return earliest;
    }
    // The ISO form is tried first because it reads the same under every locale; the locale's own
    // form is the fallback.
    if (const auto iso = QDateTime::fromString(text, Qt::ISODateWithMs); iso.isValid()) {
        return iso.toUTC();
    }
    const QLocale locale;
    // Must match the pattern of FormatDateTime, or texts made by it no longer parse. Text from
    // another locale may not parse either and then gives the earliest time.
    const auto format =
        locale.dateFormat(QLocale::ShortFormat) + u' ' + locale.timeFormat(QLocale::LongFormat);
    auto old = locale.toDateTime(text, format);
    if (!old.isValid()) {
        return earliest;
    }
    // A two-digit year reads as 19xx; nothing was stored before this century.
    if (old.date().year() < 2000) {
        // For example, "24" is read as 1924 and becomes 2024.
        old = old.addYears(100);
    }
    return old.toUTC();
}

void UserPreferences::SetLastShowNewsTime(const QDateTime& dateTime) {
    _settings.setValue(LastShowNewsKey, dateTime.toUTC().toString(Qt::ISODateWithMs));
}

bool UserPreferences::GetIsFirstOpenApp() const {
    return IntValue(IsFirstOpenApp, 1) == 1;
}

void UserPreferences::SetIsFirstOpenApp(bool isFirst) {
    _settings.setValue(IsFirstOpenApp, isFirst ? 1 : 0);
}

std::optional<MatchInProgressEntity> UserPreferences::GetMatchInProgress() {
    bool isValid = true;
    auto entity = MatchInProgressEntity::FromJsonText(TextValue(MatchInProgress), &isValid);
    if (!isValid) {
        // Rejected text is overwritten so that it is not met again on the next read; this write is
        // why the getter is not const.
        _settings.setValue(MatchInProgress, QString());
    }
    return entity;
}

void UserPreferences::SetMatchInProgress(const std::optional<MatchInProgressEntity>& entity) {
    // No match is stored as the JSON text null; the key itself stays.
    _settings.setValue(MatchInProgress, entity ? entity->ToJsonText() : QStringLiteral("null"));
}

int UserPreferences::GetLastTitleModeNumber(int whenAbsent) const {
    // The number is not checked against the known modes; that is left to the caller.
    return IntValue(LastTitleModeKey, whenAbsent);
}

void UserPreferences::SetLastTitleModeNumber(int mode) {
    _settings.setValue(LastTitleModeKey, mode);
}

std::optional<QString> UserPreferences::GetDeviceId() const {
    const auto id = TextValue(DeviceIdKey);
    // An empty id counts as none, so storing an empty text clears it.
    return id.isEmpty() ? std::nullopt : std::optional(id);
}

void UserPreferences::SetDeviceId(const QString& deviceId) {
    _settings.setValue(DeviceIdKey, deviceId);
}

QList<int> UserPreferences::GetLastPracticeRules() const {
    QList<int> indices;
    // "0,3,5" gives 0, 3 and 5; empty text gives an empty list, as empty pieces are skipped. A
    // piece that is no number reads as 0.
    for (const auto& index : TextValue(LastPracticeRulesKey).split(u',', Qt::SkipEmptyParts)) {
        indices.append(index.toInt());
    }
    return indices;
}

void UserPreferences::SetLastPracticeRules(const QList<int>& indices) {
    QStringList texts;
    for (const int index : indices) {
        texts.append(QString::number(index));
    }
    _settings.setValue(LastPracticeRulesKey, texts.join(u','));
}

QStringList UserPreferences::GetPendingSoloMatches() const {
    return _settings.value(PendingSoloMatchesKey).toStringList();
}

void UserPreferences::SetPendingSoloMatches(const QStringList& matchJsons) {
    _settings.setValue(PendingSoloMatchesKey, matchJsons);
    // Writes to the file now instead of at QSettings' next automatic sync, so the list survives if
    // the process ends right after.
    _settings.sync();
}

StoreReviewEntity UserPreferences::GetStoreReview() const {
    const auto object = Util::JsonText::ParseObject(TextValue(StoreReviewKey));
    if (!object) {
        return {};
    }
    const auto totalWin = object->value(QStringLiteral("totalWin"));
    const auto isReviewed = object->value(QStringLiteral("isReviewed"));
    // Both members must be present with the right type; otherwise the state starts over at no wins
    // and not reviewed, even if one member was readable.
    if (!totalWin.isDouble() || !isReviewed.isBool()) {
        return {};
    }
    return {totalWin.toInt(), isReviewed.toBool()};
}

void UserPreferences::SetStoreReview(const StoreReviewEntity& entity) {
    _settings.setValue(StoreReviewKey, entity.ToJsonText());
}

QString UserPreferences::GetCurrentTokenMoveType() const {
    // The stored name is returned unchecked; "Normal" stands in only when the key is missing.
    return TextValue(CurrentTokenMoveTypeKey, QStringLiteral("Normal"));
}

void UserPreferences::SetCurrentTokenMoveType(const QString& type) {
    _settings.setValue(CurrentTokenMoveTypeKey, type);
}

}  // namespace Zelbar::Common
