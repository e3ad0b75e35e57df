#pragma once

#include <QString>

namespace Zelbar::Common {

// The platform this build stands for; the backend addresses notifications by it. A desktop
// build says so rather than pass for a phone.
enum class PlatformType { IOS = 0, Android = 1, Desktop = 2 };

#if defined(Q_OS_IOS)
inline constexpr PlatformType CurrentPlatform = PlatformType::IOS;
#elif defined(Q_OS_ANDROID)
inline constexpr PlatformType CurrentPlatform = PlatformType::Android;
#else
inline constexpr PlatformType CurrentPlatform = PlatformType::Desktop;
#endif

inline QString Describe(PlatformType platform) {
    switch (platform) {
        case PlatformType::IOS:
            return QStringLiteral("ios");
        case PlatformType::Android:
            return QStringLiteral("android");
        case PlatformType::Desktop:
            break;
    }
    return QStringLiteral("desktop");
}

}  // namespace Zelbar::Common
