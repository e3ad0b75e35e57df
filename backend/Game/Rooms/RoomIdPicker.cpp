/*
 * Finds a free id by random draws first and a full walk after them, leaving the caller's callback
 * to say what is taken.
 */
#include "Game/Rooms/RoomIdPicker.h"

#include <algorithm>
#include <cstdio>

namespace Zelbar::Backend::Game::Rooms {

// A space of 0 or less becomes 1, leaving only "00000" and keeping the draw's range valid.
RoomIdPicker::RoomIdPicker(int space) : _space(std::clamp(space, 1, DefaultSpace)) {}

std::string RoomIdPicker::Format(int number) {
    char text[8];
    // Pads with zeros: 42 becomes "00042".
    std::snprintf(text, sizeof text, "%05d", number);
    return text;
}

bool RoomIdPicker::IsRoomId(const std::string& text) {
    return text.size() == 5 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> RoomIdPicker::Pick(
    std::mt19937& rng, const std::function<bool(const std::string&)>& isTaken) const {
    std::uniform_int_distribution<int> draw(0, _space - 1);
    for (int attempt = 0; attempt < RandomTries; ++attempt) {
        auto id = Format(draw(rng));
        if (!isTaken(id)) {
            return id;
        }
    }
    // From 98 in a space of 100 the walk goes 98, 99, 0, 1 and on, asking once for each id before
    // giving up.
    const int start = draw(rng);
    for (int step = 0; step < _space; ++step) {
        auto id = Format((start + step) % _space);
        if (!isTaken(id)) {
            return id;
        }
    }
    return std::nullopt;
}

}  // namespace Zelbar::Backend::Game::Rooms
