#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>

namespace Zelbar::Backend::Game::Rooms {

// Room ids are five digits ("00000" to "99999"), unique among the rooms still open.
class RoomIdPicker {
public:
    static constexpr int DefaultSpace = 100000;
    // Random draws before walking the whole space for a free id.
    static constexpr int RandomTries = 20;

    // Only the ids below `space` are used (fewer make exhaustion testable).
    explicit RoomIdPicker(int space = DefaultSpace);

    // A free id; none when every id is taken.
    std::optional<std::string> Pick(std::mt19937& rng,
                                    const std::function<bool(const std::string&)>& isTaken) const;
    static std::string Format(int number);
    static bool IsRoomId(const std::string& text);

private:
    int _space;
};

}  // namespace Zelbar::Backend::Game::Rooms
