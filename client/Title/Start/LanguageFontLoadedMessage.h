#pragma once

namespace Zelbar::Title::Start {

// Published on the message bus once the language font is in use.
struct LanguageFontLoadedMessage {};

}  // namespace Zelbar::Title::Start
