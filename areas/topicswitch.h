#pragma once

#include "areatable.h"

namespace orvalen {

class AreaWindow;

// Fills the heading label, picture pane and reading pane from the window's
// content store and places them by the row's bases and offsets, in this
// order: the dedication button, the picture, its Left base, its Top base,
// the Left offset, the Top offset, the article, the heading's Left base and
// offset, the heading. A step the row does not name is not performed, and
// nothing else is set: not the focus, not the reading pane's scrolling.
void topicSwitch(AreaWindow &window, const TopicRow &row);

} // namespace orvalen
