#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QTranslator>
#include <memory>

#include "Common/LanguageEntity.h"

namespace Zelbar::Common {

class UserPreferences;

// The list of languages, the chosen one with its translations, and the font that goes with
// it. The font of a language is the translation of "StandardFont": a family name that must be
// installed on the system (Debian's Noto fonts).
class LanguageManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString loadedFontFamily READ GetCurrentFont NOTIFY LoadedFont)
    Q_PROPERTY(bool isRightToLeft READ IsRightToLeft NOTIFY CurrentLanguageChanged)
    Q_PROPERTY(QString currentLocale READ CurrentLocale NOTIFY CurrentLanguageChanged)

public:
    static const QStringList& DisplayNames();
    // The run's language manager (Services), or null outside a run.
    static LanguageManager* Instance();

    explicit LanguageManager(UserPreferences& preferences, QObject* parent = nullptr);
    static LanguageManager* create(QQmlEngine*, QJSEngine*);

    const QList<LanguageEntity>& LanguageEntities() const { return _languageEntities; }
    LanguageEntity CurrentLanguage() const;
    LanguageEntity GetDefaultLanguage() const;
    QString CurrentLocale() const;
    bool IsRightToLeft() const;

    Q_INVOKABLE void SetLanguage(const QString& language);
    Q_INVOKABLE void ChangeCurrentLanguage(const QString& language);
    // The load is dropped when `cancellation` is destroyed before it completes.
    void LoadCurrentFont(QObject* cancellation);
    QString GetCurrentFont() const { return _loadedFont; }

Q_SIGNALS:
    void LoadedFont(const QString& family);  // empty: no font loaded
    void ErrorMessage(const QString& message);
    void CurrentLanguageChanged();

private:
    int IndexOf(const QString& name) const;
    int SystemLanguageIndex() const;
    void FinishFontLoad(const QString& key);

    UserPreferences& _preferences;
    QList<LanguageEntity> _languageEntities;
    int _packageLanguage = 0;
    std::unique_ptr<QTranslator> _translator;
    QString _loadedFont;
};

}  // namespace Zelbar::Common
