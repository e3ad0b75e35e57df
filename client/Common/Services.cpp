/*
 * Assembles the long-lived components of a run and publishes their owner for global lookup.
 * Construction registers the set and destruction takes it down in a fixed order.
 */
#include "Common/Services.h"

#include <QtGlobal>

#include "Common/BackendAppConfigurator.h"
#include "Common/LanguageManager.h"
#include "Common/SoundManager.h"

namespace Zelbar::Common {

Services::Parts Services::MakeParts(UserPreferences& preferences, const QUrl& backendUrl,
                                    std::unique_ptr<SoundSources> soundSources) {
    Parts parts;
    parts.language = std::make_unique<LanguageManager>(preferences);
    // The sound manager keeps a reference to the preferences, so they must outlive these parts.
    parts.sound = std::make_unique<SoundManager>(preferences, std::move(soundSources));
    parts.backend = std::make_unique<BackendAppConfigurator>(backendUrl);
    parts.platform = std::make_unique<DesktopPlatform>();
    return parts;
}

Services::Services(Parts parts) : _parts(std::move(parts)) {
    if (_current != nullptr) {
        qFatal("Only one set of services may live at a time");
    }
    _current = this;
}

Services::~Services() {
    // The backend goes first: its listeners may still report to the other components.
    _parts.backend.reset();
    _parts.sound.reset();
    _parts.language.reset();
    _parts.platform.reset();
    _current = nullptr;
}

}  // namespace Zelbar::Common
