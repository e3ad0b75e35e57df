/*
 * Wires the player functions into the function registry. Each handler takes the player's identity
 * from the caller, never from the parameters, passes the work to one of the services owned here
 * and returns the result as JSON text.
 */
#include "Game/Players/PlayerArea.h"

#include "Game/Common/FunctionParameters.h"
#include "Game/Players/PlayerNameRule.h"
#include "Game/Players/PlayerProfileService.h"
#include "Game/Players/SoloMatchArchive.h"
#include "Game/Players/SoloSaveQuota.h"

namespace Zelbar::Backend::Game::Players {

namespace {
std::string Reply(const Store::Json& value) {
    return value.dump();
}
}  // namespace

// The handlers capture this, so the area must outlive any call made through the registry. The
// archive's size limit and the save quota come from the same "soloMatches" section.
PlayerArea::PlayerArea(GameContext& context)
    : _profiles(std::make_unique<PlayerProfileService>(context.store)),
      _soloMatches(std::make_unique<SoloMatchArchive>(
          context.store, SoloMatchArchive::MaxBytesFrom(context.Section("soloMatches")))),
      _soloSaveQuota(std::make_unique<SoloSaveQuota>(context.Section("soloMatches"))) {
    context.functions.Register("v1_playerLookupOrCreate",
                               [this](const Functions::Caller& caller, const Store::Json&) {
                                   return Reply(_profiles->LookupOrCreate(caller.userId));
                               });
    context.functions.Register("v1_playerUpdateName", [this](const Functions::Caller& caller,
                                                             const Store::Json& parameters) {
        // The checked name is the one stored, so trimming done by the rule reaches the profile.
        const auto name =
            PlayerNameRule::Checked(Common::FunctionParameters(parameters).String("name"));
        return Reply(_profiles->Rename(caller.userId, name));
    });
    context.functions.Register("v1_soloMatchSaveMatch", [this](const Functions::Caller& caller,
                                                               const Store::Json& parameters) {
        const auto matchJson = Common::FunctionParameters(parameters).String("matchJson");
        // Check comes before the save and Count after it, so a save that throws uses up no quota.
        // Both get the text's size in bytes.
        _soloSaveQuota->Check(caller, matchJson.size());
        _soloMatches->Save(caller.userId, matchJson);
        _soloSaveQuota->Count(caller, matchJson.size());
        return Reply({{"message", "saved"}});
    });
}

// Defined here, where the service types are complete; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
PlayerArea::~PlayerArea() = default;

}  // namespace Zelbar::Backend::Game::Players
