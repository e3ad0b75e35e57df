#include "Title/TabMenu/TabMenuController.h"

#include "Common/Navigation/Navigation.h"

namespace Zelbar::Title::TabMenu {

using Common::Navigation::Navigation;

void TabMenuController::Open(int page) {
    Navigation::Instance().SubmitEvent(Navigation::OpenTabMenu);
    MoveTo(page);
}

void TabMenuController::Close() {
    Navigation::Instance().SubmitEvent(Navigation::CloseView);
}

void TabMenuController::MoveTo(int page) {
    if (page < PlayerTabIndex || page > HelpsTabIndex) {
        return;
    }
    if (page != _page) {
        _page = page;
        Q_EMIT PageChanged();
    }
    Q_EMIT Activated(page);
}

}  // namespace Zelbar::Title::TabMenu
