#pragma once

#include "Common/Scenes/SceneController.h"
#include "Common/Streams/DisposalGroup.h"

namespace Zelbar::Title::TitleTab {

// The title's tab bar: the two rated modes, room matches and solo play.
class TitleTabController : public Common::Scenes::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedTab READ SelectedTab NOTIFY SelectedTabChanged)
    Q_PROPERTY(bool barVisible READ BarVisible NOTIFY BarVisibleChanged)

public:
    enum class TabType { StandardMatch = 0, VarietyMatch = 1, RoomMatch = 2, SoloMode = 3 };
    Q_ENUM(TabType)

    using SceneController::SceneController;
    void Start() override;
    void OnDisable() override;

    Q_INVOKABLE void TapTab(int tabType);
    // The home, room and solo views count themselves in while shown; the bar shows with any.
    Q_INVOKABLE void ViewEnabled(bool enabled);

    int SelectedTab() const { return static_cast<int>(_selected); }
    bool BarVisible() const { return _enabledViews > 0; }

Q_SIGNALS:
    void SelectedTabChanged();
    void BarVisibleChanged();

private:
    void Select(TabType type);
    void FollowView(const QString& state);

    TabType _selected = TabType::StandardMatch;
    // The rated mode's tab, lit whenever the home view shows.
    TabType _modeTab = TabType::StandardMatch;
    int _enabledViews = 0;
    Common::Streams::DisposalGroup _disposables;
};

}  // namespace Zelbar::Title::TitleTab
