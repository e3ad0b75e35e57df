#pragma once

#include "Common/Player/PlayerEntity.h"
#include "Common/Scenes/SceneController.h"
#include "Common/Streams/DisposalGroup.h"

namespace Zelbar::Title::TabMenu::Player {

// The profile page: the name field with its rules, the rename and its refusal, and the
// movement style the player's tokens move in.
class PlayerController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ Name NOTIFY Changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY Changed)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY Changed)
    Q_PROPERTY(QString moveType READ MoveType NOTIFY Changed)

public:
    static constexpr int MaxNameLength = 16;
    static inline const QString EmptyName = QStringLiteral("NoName");

    using SceneController::SceneController;

    void Start() override;
    void OnDisable() override;

    // The text the field keeps after an edit: a line feed commits the text before it, a text
    // over 16 characters is refused.
    Q_INVOKABLE QString TextEdited(const QString& text);
    Q_INVOKABLE void EndEditing(const QString& text);
    Q_INVOKABLE void CancelEditing();
    Q_INVOKABLE void SelectMoveType(const QString& type);
    Q_INVOKABLE void DismissError();

    QString Name() const { return _name; }
    bool Loading() const { return _loading; }
    QString ErrorText() const { return _errorText; }
    QString MoveType() const { return _moveType; }

    static int LengthOf(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

Q_SIGNALS:
    void Changed();
    // The field is to give up the focus (a line feed ended the editing).
    void FocusReleased();

private:
    void ShowPlayer(const Common::Player::PlayerEntity& player);
    void SetLoading(bool loading);

    Common::Streams::DisposalGroup _disposables;
    QString _storedName;
    QString _name;
    QString _moveType = QStringLiteral("Normal");
    QString _errorText;
    bool _loading = false;
};

}  // namespace Zelbar::Title::TabMenu::Player
