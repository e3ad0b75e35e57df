/*
 * Changes the remembered match by reading the whole record from the preferences, altering that
 * copy and storing it again. Nothing is kept here between calls.
 */
#include "Common/MatchInProgress/MatchInProgressManager.h"

#include "Common/UserPreferences.h"

namespace Zelbar::Common::MatchInProgress {

MatchInProgressManager& MatchInProgressManager::Instance() {
    static MatchInProgressManager manager(UserPreferences::Instance());
    return manager;
}

MatchInProgressManager::MatchInProgressManager(UserPreferences& preferences)
    : _preferences(preferences) {}

std::optional<MatchInProgressEntity> MatchInProgressManager::GetMatchInProgress() {
    return _preferences.GetMatchInProgress();
}

void MatchInProgressManager::SaveEntity(const MatchInProgressEntity& entity) {
    _preferences.SetMatchInProgress(entity);
}

void MatchInProgressManager::Clear() {
    _preferences.SetMatchInProgress(std::nullopt);
}

void MatchInProgressManager::UpdateTimeLeft(float timeLeft) {
    // Without a remembered match this does nothing, so a late update after Clear does not bring
    // the match back.
    if (auto entity = GetMatchInProgress()) {
        entity->TimeLeft = timeLeft;
        SaveEntity(*entity);
    }
}

void MatchInProgressManager::IncrementReturnTimes() {
    if (auto entity = GetMatchInProgress()) {
        // CanReturnMatch compares this count with its limit of 4: at 3 the player may still
        // return, at 4 no longer.
        ++entity->CurrentReturnTimes;
        SaveEntity(*entity);
    }
}

}  // namespace Zelbar::Common::MatchInProgress
