#pragma once

#include <QDateTime>
#include <QObject>
#include <QSettings>
#include <memory>
#include <optional>

#include "Common/LanguageEntity.h"
#include "Common/MatchInProgressEntity.h"
#include "Common/StoreReviewEntity.h"

namespace Zelbar::Common {

// The device's preferences, one key per setting, with the stored forms the other screens and
// older installations rely on. BGMEnabled and SEEnabled are value streams: they hold the
// current value and notify on every set.
class UserPreferences : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool BGMEnabled READ BGMEnabled NOTIFY BGMEnabledChanged)
    Q_PROPERTY(bool SEEnabled READ SEEnabled NOTIFY SEEnabledChanged)

public:
    static inline const QString LanguageKey = QStringLiteral("Language");
    static inline const QString BGMKey = QStringLiteral("BGM");
    static inline const QString SEKey = QStringLiteral("SE");
    static inline const QString LastShowNewsKey = QStringLiteral("LastShowNews");
    static inline const QString IsFirstOpenApp = QStringLiteral("IsFirstOpenApp");
    static inline const QString MatchInProgress = QStringLiteral("MatchInProgress");
    static inline const QString LastTitleModeKey = QStringLiteral("LastTitleMode");
    static inline const QString DeviceIdKey = QStringLiteral("DeviceIdKey");
    static inline const QString PendingSoloMatchesKey = QStringLiteral("PendingSoloMatches");
    static inline const QString LastPracticeRulesKey = QStringLiteral("LastPracticeRules");
    static inline const QString StoreReviewKey = QStringLiteral("StoreReviewKey");
    static inline const QString CurrentTokenMoveTypeKey = QStringLiteral("CurrentTokenMoveTypeKey");

    // The settings file the process-wide instance uses; set before its first use (tests and
    // the --settings option do), otherwise the platform's per-user location.
    static void SetSettingsFilePath(const QString& path);
    static UserPreferences& Instance();

    explicit UserPreferences(const QString& settingsFilePath, QObject* parent = nullptr);

    bool BGMEnabled() const { return _bgmEnabled; }
    bool SEEnabled() const { return _seEnabled; }

    // `whenAbsent` is the localisation's current language, also used for undecodable text.
    LanguageEntity GetLanguage(const LanguageEntity& whenAbsent) const;
    void SetLanguage(const LanguageEntity& language);
    bool GetBGMEnabled() const;
    void SetBGMEnabled(bool enabled);
    bool GetSEEnabled() const;
    void SetSEEnabled(bool enabled);
    QString GetLastShowNews() const;
    void SetLastShowNews(const QString& dateTime);
    static QString FormatDateTime(const QDateTime& dateTime);
    // The last automatic opening of the news, kept as ISO 8601 in UTC; the locale's short
    // form that older versions wrote is still read. The earliest date when never stored.
    QDateTime GetLastShowNewsTime() const;
    void SetLastShowNewsTime(const QDateTime& dateTime);
    bool GetIsFirstOpenApp() const;
    void SetIsFirstOpenApp(bool isFirst);
    std::optional<MatchInProgressEntity> GetMatchInProgress();
    void SetMatchInProgress(const std::optional<MatchInProgressEntity>& entity);
    // The title screen's mode as its number (the title screen gives it its type).
    int GetLastTitleModeNumber(int whenAbsent) const;
    void SetLastTitleModeNumber(int mode);
    std::optional<QString> GetDeviceId() const;
    void SetDeviceId(const QString& deviceId);
    // Finished solo matches the backend has not acknowledged yet, oldest first.
    QStringList GetPendingSoloMatches() const;
    // The practice rules panel's last choice, one option index per drop-down.
    QList<int> GetLastPracticeRules() const;
    void SetLastPracticeRules(const QList<int>& indices);
    void SetPendingSoloMatches(const QStringList& matchJsons);
    StoreReviewEntity GetStoreReview() const;
    void SetStoreReview(const StoreReviewEntity& entity);
    QString GetCurrentTokenMoveType() const;
    void SetCurrentTokenMoveType(const QString& type);

    void Sync() { _settings.sync(); }

Q_SIGNALS:
    void BGMEnabledChanged(bool enabled);
    void SEEnabledChanged(bool enabled);

private:
    int IntValue(const QString& key, int whenAbsent) const;
    QString TextValue(const QString& key, const QString& whenAbsent = {}) const;

    mutable QSettings _settings;
    bool _bgmEnabled = true;
    bool _seEnabled = true;
};

}  // namespace Zelbar::Common
