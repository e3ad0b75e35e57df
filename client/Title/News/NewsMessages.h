/*
 * Bus messages that deliver the news lists or ask the panel to open.
 */
#pragma once

#include "Title/News/NewsItemEntity.h"

namespace Zelbar::Title::News {

struct UpdatesMessage {
    NewsItems items;
};
struct NoticesMessage {
    NewsItems items;
};
struct OpenUpdatesMessage {};
struct OpenNoticesMessage {};

}  // namespace Zelbar::Title::News
