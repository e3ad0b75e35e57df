/*
 * Turns a title mode into its stored text: "standard" or "variety", and "None" for the None mode
 * or a value outside the enumeration.
 */
#include "Common/Util/EnumExtensions.h"

namespace Zelbar::Common::Util {

QString EnumExtensions::GetDescription(Title::TitleMode mode) {
    switch (mode) {
        case Title::TitleMode::Standard:
            return QStringLiteral("standard");
        case Title::TitleMode::Variety:
            return QStringLiteral("variety");
        case Title::TitleMode::None:
            break;
    }
    return QStringLiteral("None");
}

}  // namespace Zelbar::Common::Util
