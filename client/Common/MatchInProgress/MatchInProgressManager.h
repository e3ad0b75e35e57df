/*
 * Declares the access to the one remembered match, which lives entirely in the preferences handed
 * to the constructor.
 */
#pragma once

#include <optional>

#include "Common/MatchInProgressEntity.h"

namespace Zelbar::Common {
class UserPreferences;
}

namespace Zelbar::Common::MatchInProgress {

// Reads and writes the remembered online match in the preferences.
class MatchInProgressManager {
public:
    // Bound to the shared UserPreferences, while the constructor accepts another store.
    static MatchInProgressManager& Instance();
    explicit MatchInProgressManager(UserPreferences& preferences);

    std::optional<MatchInProgressEntity> GetMatchInProgress();
    void SaveEntity(const MatchInProgressEntity& entity);
    void Clear();
    void UpdateTimeLeft(float timeLeft);
    void IncrementReturnTimes();

private:
    // Not owned: the preferences must outlive this manager.
    UserPreferences& _preferences;
};

}  // namespace Zelbar::Common::MatchInProgress
