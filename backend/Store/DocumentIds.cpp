/*
 * Builds an id by drawing each character from 62 letters and digits with the system generator;
 * nothing here checks it against ids in use.
 */
#include "Store/DocumentIds.h"

#include <QRandomGenerator>
#include <string_view>

namespace Zelbar::Backend::Store {

std::string DocumentIds::NewId(std::size_t length) {
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id(length, ' ');
    for (auto& c : id) {
        // bounded excludes its limit, so the index runs from 0 to 61.
        c = alphabet[QRandomGenerator::system()->bounded(static_cast<int>(alphabet.size()))];
    }
    return id;
}

}  // namespace Zelbar::Backend::Store
