#pragma once

namespace Zelbar::Backend::Game::Results {

// Elo from the two ratings before the match: the change is K times (score - expected score),
// rounded to the nearest whole number, where the expected score is
// 1 / (1 + 10^((opponent - own) / 400)) and the score is 1 for a win, 0.5 for a draw, 0 for a
// loss. A win always gains at least one point, and no rating goes below the floor, so players
// who all start at 0 can climb.
class RatingRule {
public:
    static constexpr int Floor = 0;
    static constexpr double Scale = 400.0;
    static constexpr int MinimumWinGain = 1;

    enum class Result { Win, Draw, Lose };

    explicit RatingRule(int kFactor) : _kFactor(kFactor) {}

    int Next(int own, int opponent, Result result) const;

private:
    int _kFactor;
};

}  // namespace Zelbar::Backend::Game::Results
