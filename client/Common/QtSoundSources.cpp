/*
 * Plays looping music through one media player and short effects through small pools of preloaded
 * voices. Effects are loaded by number and later played by the same number, while music needs its
 * clip set before it is played. The effects volume is remembered, so voices loaded later get it
 * too. Without an audio device no voices are created and requests to play do nothing.
 */
#include "Common/QtSoundSources.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QStandardPaths>

namespace Zelbar::Common {

namespace {
// Overlapping plays of one effect each need a voice of their own.
constexpr std::size_t VoicesPerEffect = 3;
}  // namespace

QtSoundSources::QtSoundSources() : _silent(QMediaDevices::audioOutputs().isEmpty()) {
    _music.setAudioOutput(&_musicOutput);
    _music.setLoops(QMediaPlayer::Infinite);
    if (_silent) {
        // Every effect voice would otherwise say so on its own.
        qWarning("No audio device: the game runs without sound");
    }
}

QtSoundSources::~QtSoundSources() = default;

void QtSoundSources::SetVolumes(float music, float effects) {
    _musicOutput.setVolume(music);
    _effectsVolume = effects;
    for (auto& [type, voices] : _effects) {
        for (auto& voice : voices) {
            voice->setVolume(effects);
        }
    }
}

namespace {
// Media players differ in reading from resources; a file in the cache plays everywhere.
QUrl PlayableFile(const QUrl& clip) {
    if (clip.scheme() != u"qrc") {
        return clip;
    }
    const auto cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // For qrc:/Zelbar/assets/BGM/title.wav the target is music/title.wav in the cache and the
    // resource is :/Zelbar/assets/BGM/title.wav. The folder is dropped, so clips need distinct
    // file names.
    const auto target = QDir(cache).filePath(QStringLiteral("music/") + clip.fileName());
    const QFile resource(u':' + clip.path());
    // A missing target reports size 0, so the first use makes the copy; later uses find equal
    // sizes and skip it.
    if (QFileInfo(target).size() != resource.size()) {
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy refuses to overwrite, so an outdated copy has to go first.
        QFile::remove(target);
        if (!QFile::copy(resource.fileName(), target)) {
            return clip;
        }
    }
    return QUrl::fromLocalFile(target);
}
}  // namespace

void QtSoundSources::SetMusicClip(const QUrl& clip) {
    const auto playable = PlayableFile(clip);
    // Setting the same clip again leaves the player untouched, and with it the position in the
    // track.
    if (_music.source() != playable) {
        _music.setSource(playable);
    }
}

void QtSoundSources::PlayMusic() {
    if (!_silent) {
        _music.play();
    }
}
void QtSoundSources::PauseMusic() {
    _music.pause();
}
void QtSoundSources::StopMusic() {
    _music.stop();
}

void QtSoundSources::LoadEffect(int type, const QUrl& clip) {
    // The entry is made even without a device; PlayEffect treats an empty list like an unknown
    // type.
    auto& voices = _effects[type];
    voices.clear();
    if (_silent) {
        return;
    }
    for (std::size_t i = 0; i < VoicesPerEffect; ++i) {
        auto voice = std::make_unique<QSoundEffect>();
        voice->setSource(clip);
        voice->setVolume(_effectsVolume);
        voices.push_back(std::move(voice));
    }
}

void QtSoundSources::PlayEffect(int type) {
    const auto found = _effects.find(type);
    if (found == _effects.end() || found->second.empty()) {
        return;
    }
    // The first idle voice takes the play. With three voices, three overlapping plays use voices
    // 0, 1 and 2, and a fourth goes to voice 0.
    for (auto& voice : found->second) {
        if (!voice->isPlaying()) {
            voice->play();
            return;
        }
    }
    found->second.front()->play();  // all voices busy: restart the oldest
}

}  // namespace Zelbar::Common
