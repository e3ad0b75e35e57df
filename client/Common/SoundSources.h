#pragma once

#include <QUrl>

namespace Zelbar::Common {

// The two audio sources of the sound manager: looping music and one-shot effects. Kept behind
// an interface so the manager's decisions test without an audio device.
class SoundSources {
public:
    virtual ~SoundSources() = default;
    virtual void SetVolumes(float music, float effects) = 0;
    virtual void SetMusicClip(const QUrl& clip) = 0;
    virtual void PlayMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void LoadEffect(int type, const QUrl& clip) = 0;
    virtual void PlayEffect(int type) = 0;
};

}  // namespace Zelbar::Common
