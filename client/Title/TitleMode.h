#pragma once

#include <QString>

namespace Zelbar::Title {

// The rated matchmaking mode; 0 means that none has been chosen yet.
enum class TitleMode { None = 0, Standard = 1, Variety = 2 };

inline QString Describe(TitleMode mode) {
    switch (mode) {
        case TitleMode::Standard:
            return QStringLiteral("standard");
        case TitleMode::Variety:
            return QStringLiteral("variety");
        case TitleMode::None:
            break;
    }
    return QStringLiteral("None");
}

}  // namespace Zelbar::Title
