#pragma once

#include <string>

namespace Zelbar::Backend::Store {

// Random ids from [A-Za-z0-9]; documents added without an id get 20 characters (119 bits).
class DocumentIds {
public:
    static std::string NewId(std::size_t length = 20);
};

}  // namespace Zelbar::Backend::Store
