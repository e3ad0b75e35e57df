/*
 * Passes a link to the desktop's URL handler and returns its result; an empty link gives false.
 */
#include "Common/UI/HyperlinkUI.h"

#include <QDesktopServices>

namespace Zelbar::Common::UI {

bool HyperlinkUI::OpenLink(const QString& linkId) {
    if (linkId.isEmpty()) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl(linkId));
}

}  // namespace Zelbar::Common::UI
