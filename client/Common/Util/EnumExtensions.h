#pragma once

#include <QString>

#include "Title/TitleMode.h"

namespace Zelbar::Common::Util {

// The stored texts of the enumerations written into preferences and records.
class EnumExtensions {
public:
    static QString GetDescription(Title::TitleMode mode);
};

}  // namespace Zelbar::Common::Util
