#pragma once

#include <QUrl>
#include <memory>

#include "Common/BackendAppConfigurator.h"
#include "Common/LanguageManager.h"
#include "Common/Platform.h"
#include "Common/SoundManager.h"

namespace Zelbar::Common {

// Owns the persistent components of one run: the language, the sound, the backend and the
// platform services. The
// application makes exactly one; tests make one with only the parts they need. The components'
// Instance() reads them from here, so nothing is claimed by whichever object happens to be
// created first.
class Services {
public:
    struct Parts {
        std::unique_ptr<LanguageManager> language;
        std::unique_ptr<SoundManager> sound;
        std::unique_ptr<BackendAppConfigurator> backend;
        std::unique_ptr<Platform> platform;
    };

    // The parts of a full run: the language and sound on the given preferences, the backend
    // at the given address.
    static Parts MakeParts(UserPreferences& preferences, const QUrl& backendUrl,
                           std::unique_ptr<SoundSources> soundSources);

    // Aborts when another Services is alive: two would mean two backends and two soundtracks.
    explicit Services(Parts parts);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services* Current() { return _current; }

    LanguageManager* Language() const { return _parts.language.get(); }
    SoundManager* Sound() const { return _parts.sound.get(); }
    BackendAppConfigurator* Backend() const { return _parts.backend.get(); }
    Platform* GetPlatform() const { return _parts.platform.get(); }

private:
    Parts _parts;
    static inline Services* _current = nullptr;
};

}  // namespace Zelbar::Common
