/*
 * Maps sound and music types to bundled clips and plays them as the player's preferences allow.
 * All effects are loaded at construction under their enum number, which is also what playing one
 * passes on. Music is chosen even while it is switched off, so that turning it on later starts the
 * right track. The actual playback belongs to the sources object handed in, and the manager itself
 * is reached through the current services.
 */
#include "Common/SoundManager.h"

#include <stdexcept>

#include "Common/Services.h"
#include "Common/UserPreferences.h"

namespace Zelbar::Common {

namespace {
const QString CommonPath = QStringLiteral("SFX/Common/");
const QString TitlePath = QStringLiteral("SFX/Title/");
const QString MatchPath = QStringLiteral("SFX/Match/");
}  // namespace

// A value without a case reaches the throw. As the constructor asks for every number below
// SETypeCount, an effect added to the enum and the count but not here stops the manager from being
// built.
QString SoundManager::SEResource(SEType type) {
    switch (type) {
        case SEType::ClickButton:
            return CommonPath + QStringLiteral("Switch sounds 2");
        case SEType::MatchFound:
            return TitlePath + QStringLiteral("match-found");
        case SEType::StartCount:
            return MatchPath + QStringLiteral("start-count");
        case SEType::MatchStart:
            return MatchPath + QStringLiteral("match-start");
        case SEType::TouchToken:
            return MatchPath + QStringLiteral("touch-token");
        case SEType::PutToken:
            return MatchPath + QStringLiteral("put-token1");
        case SEType::Win:
            return MatchPath + QStringLiteral("win");
        case SEType::Lose:
            return MatchPath + QStringLiteral("lose");
        case SEType::Draw:
            return MatchPath + QStringLiteral("draw");
        case SEType::PerfectGame:
            return MatchPath + QStringLiteral("perfect-game");
        case SEType::GradeUp:
            return MatchPath + QStringLiteral("grade-up");
        case SEType::GradeDown:
            return MatchPath + QStringLiteral("grade-down");
        case SEType::Teleport:
            return MatchPath + QStringLiteral("DiceMove/teleport");
    }
    throw std::invalid_argument("Should define SEType");
}

QString SoundManager::BGMResource(BGMType type) {
    switch (type) {
        case BGMType::Title:
            return QStringLiteral("BGM/title");
        case BGMType::Searching:
            return QStringLiteral("BGM/searching");
        case BGMType::Match:
            return QStringLiteral("BGM/match");
    }
    throw std::invalid_argument("Should define BGMType");
}

QUrl SoundManager::ClipUrl(const QString& resource) {
    // "BGM/title" becomes qrc:/Zelbar/assets/BGM/title.wav, so resource names carry no extension.
    return QUrl(QStringLiteral("qrc:/Zelbar/assets/") + resource + QStringLiteral(".wav"));
}

SoundManager::SoundManager(UserPreferences& preferences, std::unique_ptr<SoundSources> sources,
                           QObject* parent)
    : QObject(parent), _preferences(preferences), _sources(std::move(sources)) {
    _sources->SetVolumes(BGMDefaultVolume, SEDefaultVolume);
    connect(&_preferences, &UserPreferences::BGMEnabledChanged, this, &SoundManager::OnBGMEnabled);
    // Relies on the effect types being numbered from 0 without gaps up to SETypeCount - 1.
    for (int i = 0; i < SETypeCount; ++i) {
        const auto type = static_cast<SEType>(i);
        _sources->LoadEffect(i, ClipUrl(SEResource(type)));
    }
}

// Null when no services are alive or when they were made without sound, as a test may do.
SoundManager* SoundManager::Instance() {
    auto* services = Services::Current();
    return services != nullptr ? services->Sound() : nullptr;
}

SoundManager* SoundManager::create(QQmlEngine*, QJSEngine*) {
    // The services own the manager through a unique_ptr; without this the QML engine could delete
    // it as well.
    QQmlEngine::setObjectOwnership(Instance(), QQmlEngine::CppOwnership);
    return Instance();
}

void SoundManager::PlayBGM(BGMType type) {
    // Comes first so that an undefined type throws before the current type or the playback
    // changes.
    _sources->SetMusicClip(ClipUrl(BGMResource(type)));  // throws for an undefined type
    _currentBGMType = type;
    if (_preferences.BGMEnabled()) {
        // Asking for the track that is already playing leaves its source as it is, so only the
        // stop makes it begin again.
        _sources->StopMusic();
        _sources->PlayMusic();
    }
}

// Turns the exception into a false result, so that a bad number passed by a view does not throw
// into QML.
bool SoundManager::PlayBGMFromView(BGMType type) {
    try {
        PlayBGM(type);
        return true;
    } catch (const std::invalid_argument& error) {
        qCritical("PlayBGM: %s (%d)", error.what(), static_cast<int>(type));
        return false;
    }
}

void SoundManager::PlaySE(SEType type) {
    // Checked when the effect starts; one that is already sounding plays to its end.
    if (_preferences.SEEnabled()) {
        _sources->PlayEffect(static_cast<int>(type));
    }
}

void SoundManager::StopBGM() {
    _sources->StopMusic();
}
void SoundManager::PauseBGM() {
    _sources->PauseMusic();
}

// Continues from where PauseBGM left off, or from the beginning after StopBGM. It does nothing
// while music is switched off.
void SoundManager::ResumeBGM() {
    if (_preferences.BGMEnabled()) {
        _sources->PlayMusic();
    }
}

void SoundManager::OnBGMEnabled(bool enabled) {
    if (enabled) {
        _sources->PlayMusic();
    } else {
        // Paused rather than stopped, so switching music back on continues at the same position.
        _sources->PauseMusic();
    }
}

}  // namespace Zelbar::Common
