#pragma once

#include <QString>

namespace Zelbar::Common {

// The mobile platform this build stands for; the backend addresses notifications by it.
enum class PlatformType { IOS = 0, Android = 1 };

#if defined(Q_OS_IOS)
inline constexpr PlatformType CurrentPlatform = PlatformType::IOS;
#else
inline constexpr PlatformType CurrentPlatform = PlatformType::Android;
#endif

inline QString Describe(PlatformType platform) {
    return platform == PlatformType::IOS ? QStringLiteral("ios") : QStringLiteral("android");
}

}  // namespace Zelbar::Common
