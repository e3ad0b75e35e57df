/*
 * Groups compile-time values for matches; the image path ends in a slash, so an image name can
 * follow it directly.
 */
#pragma once

#include <string_view>

namespace Zelbar::Match::Common {

struct Constants {
    static constexpr int MaxHeight = 3;
    static constexpr std::string_view ImgFilePath = "Sprites/Match/";
    static constexpr std::string_view WhiteDiceImageName = "dice-white";
    static constexpr std::string_view BlackDiceImageName = "dice-black";
};

}  // namespace Zelbar::Match::Common
