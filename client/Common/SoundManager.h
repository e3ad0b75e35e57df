#pragma once

#include <QObject>
#include <QQmlEngine>
#include <memory>
#include <optional>

#include "Common/SoundSources.h"

namespace Zelbar::Common {

class UserPreferences;

// Background music and sound effects, switched on and off by the preferences.
class SoundManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class BGMType { Title = 0, Searching = 1, Match = 2 };
    Q_ENUM(BGMType)
    enum class SEType {
        ClickButton = 0,
        MatchFound,
        StartCount,
        MatchStart,
        TouchToken,
        PutToken,
        Win,
        Lose,
        Draw,
        PerfectGame,
        GradeUp,
        GradeDown,
        Teleport,
    };
    Q_ENUM(SEType)

    static constexpr float BGMDefaultVolume = 0.5f;
    static constexpr float SEDefaultVolume = 0.5f;
    static constexpr int SETypeCount = 13;

    // Resource name of an effect, e.g. "SFX/Common/Switch sounds 2".
    static QString SEResource(SEType type);
    static QString BGMResource(BGMType type);
    static QUrl ClipUrl(const QString& resource);
    // The run's sound manager (Services), or null outside a run.
    static SoundManager* Instance();

    SoundManager(UserPreferences& preferences, std::unique_ptr<SoundSources> sources,
                 QObject* parent = nullptr);
    static SoundManager* create(QQmlEngine*, QJSEngine*);

    std::optional<BGMType> CurrentBGMType() const { return _currentBGMType; }

    // Throws std::invalid_argument for an undefined type.
    void PlayBGM(Zelbar::Common::SoundManager::BGMType type);
    // The layouts' way in: an undefined type is reported and changes nothing, as an exception
    // would end the process from the event loop.
    Q_INVOKABLE bool PlayBGMFromView(Zelbar::Common::SoundManager::BGMType type);
    Q_INVOKABLE void PlaySE(Zelbar::Common::SoundManager::SEType type);
    Q_INVOKABLE void StopBGM();
    Q_INVOKABLE void PauseBGM();
    Q_INVOKABLE void ResumeBGM();

private:
    void OnBGMEnabled(bool enabled);

    UserPreferences& _preferences;
    std::unique_ptr<SoundSources> _sources;
    std::optional<BGMType> _currentBGMType;
};

}  // namespace Zelbar::Common
