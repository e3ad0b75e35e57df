#pragma once

#include <stdexcept>
#include <string>

#include "Game/Rules/RuleDenials.h"

namespace Zelbar::Backend::Game::Rules {

// A check deep inside a rule that refuses the write; the rule turns it into its denial.
class RuleViolation : public std::runtime_error {
public:
    RuleViolation(const char* code, const std::string& message)
        : std::runtime_error(message), _code(code) {}

    Access::Denial ToDenial() const { return Deny(_code, what()); }

private:
    const char* _code;
};

}  // namespace Zelbar::Backend::Game::Rules
