#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace Zelbar::Match::Solo::AIs {

// xoshiro256++: the search draws once or twice per play-out step, where the opponent's
// Mersenne Twister cost a sixth of a decision. Seeded from that generator, so a seeded opponent
// still replays its searches.
class SearchRandom {
public:
    using result_type = std::uint64_t;

    template <class Generator>
    explicit SearchRandom(Generator& seeder) {
        for (auto& word : state_) {
            word = static_cast<std::uint64_t>(seeder());
        }
        if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) {
            state_[0] = 1;  // the one state the generator never leaves
        }
    }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    result_type operator()() {
        const std::uint64_t result = Rotate(state_[0] + state_[3], 23) + state_[0];
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotate(state_[3], 45);
        return result;
    }

private:
    static constexpr std::uint64_t Rotate(std::uint64_t x, int k) {
        return (x << k) | (x >> (64 - k));
    }

    std::array<std::uint64_t, 4> state_{};
};

// The low half of a draw scaled to [0, n) (Lemire's method without the rejection step; its
// bias of at most n / 2^32 is far below anything observable). A play-out step scales both
// halves of one draw.
inline int ScaleDraw(std::uint64_t draw, int n) {
    return static_cast<int>(((draw & 0xFFFFFFFFU) * static_cast<std::uint64_t>(n)) >> 32);
}

}  // namespace Zelbar::Match::Solo::AIs
