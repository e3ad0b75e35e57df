#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <map>
#include <memory>
#include <vector>

#include "Common/SoundSources.h"

namespace Zelbar::Common {

// Music through QMediaPlayer (looping), effects through one QSoundEffect per clip.
class QtSoundSources final : public SoundSources {
public:
    QtSoundSources();
    ~QtSoundSources() override;

    void SetVolumes(float music, float effects) override;
    void SetMusicClip(const QUrl& clip) override;
    void PlayMusic() override;
    void PauseMusic() override;
    void StopMusic() override;
    void LoadEffect(int type, const QUrl& clip) override;
    void PlayEffect(int type) override;

private:
    bool _silent;  // no audio device on this machine
    QAudioOutput _musicOutput;
    QMediaPlayer _music;
    std::map<int, std::vector<std::unique_ptr<QSoundEffect>>> _effects;
    float _effectsVolume = 0.5f;
};

}  // namespace Zelbar::Common
