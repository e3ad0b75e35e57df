/*
 * Keeps the name field in step with the stored player and commits renames. _storedName is the last
 * name received from outside and _name is what the field shows, so a cancel or a refusal copies
 * the first over the second. EndEditing locks the page through _loading and leaves it to the
 * player manager's signals to unlock it, which is why Start has to connect them before a name is
 * committed.
 */
#include "Title/TabMenu/Player/PlayerController.h"

#include "Common/MessageBus.h"
#include "Common/Player/PlayerManager.h"
#include "Title/Start/StartMessage.h"
#include "Title/TabMenu/UpdatedPlayerNameMessage.h"

namespace Zelbar::Title::TabMenu::Player {

using Common::Player::PlayerEntity;
using Common::Player::PlayerManager;

void PlayerController::Start() {
    auto& manager = PlayerManager::Instance();
    _moveType = manager.GetCurrentTokenMoveType();
    _disposables.Add(Common::MessageBus::Default().Subscribe<Start::StartMessage>(
        [this](const Start::StartMessage& message) { ShowPlayer(message.PlayerEntity); }));
    _disposables.Add(connect(&manager, &PlayerManager::IsCompleteEditingName, this,
                             [this] { SetLoading(false); }));
    _disposables.Add(connect(&manager, &PlayerManager::UpdatedNamePlayerSubject, this,
                             [this](const PlayerEntity& player) {
                                 ShowPlayer(player);
                                 Common::MessageBus::Default().Publish(
                                     UpdatedPlayerNameMessage{player});
                             }));
    _disposables.Add(
        connect(&manager, &PlayerManager::NameRefused, this, [this](const QString& message) {
            // Text and name are set before SetLoading, whose Changed then announces all three
            // together.
            _errorText = message;
            _name = _storedName;
            SetLoading(false);
        }));
    if (const auto& player = manager.GetPlayerEntity()) {
        ShowPlayer(*player);
    }
}

void PlayerController::OnDisable() {
    _disposables.Dispose();
}

void PlayerController::ShowPlayer(const PlayerEntity& player) {
    _storedName = player.Name;
    _name = player.Name;
    Q_EMIT Changed();
}

QString PlayerController::TextEdited(const QString& text) {
    if (text.contains(u'\n')) {
        EndEditing(_name);
        Q_EMIT FocusReleased();
        // EndEditing may have turned an empty name into "NoName", so the field gets the name that
        // was really sent.
        return _name;
    }
    // The limit counts code points, not UTF-16 units: 16 emoji of two units each still fit. A
    // longer text is not cut; the field falls back to the last accepted one.
    if (LengthOf(text) > MaxNameLength) {
        return _name;
    }
    _name = text;
    return _name;
}

void PlayerController::EndEditing(const QString& text) {
    if (_loading) {
        return;
    }
    const auto name = text.isEmpty() ? EmptyName : text;
    _name = name;
    _errorText.clear();
    SetLoading(true);  // the field gives up its focus, which must not cancel this
    PlayerManager::Instance().UpdatePlayerName(name);
}

void PlayerController::CancelEditing() {
    if (_loading) {
        return;
    }
    _name = _storedName;
    Q_EMIT Changed();
}

void PlayerController::SelectMoveType(const QString& type) {
    // The shown style changes only when the manager accepts the new one.
    if (PlayerManager::Instance().SetCurrentTokenMoveType(type)) {
        _moveType = type;
        Q_EMIT Changed();
    }
}

void PlayerController::DismissError() {
    _errorText.clear();
    Q_EMIT Changed();
}

void PlayerController::SetLoading(bool loading) {
    _loading = loading;
    Q_EMIT Changed();
}

}  // namespace Zelbar::Title::TabMenu::Player
