#pragma once

#include <exception>

namespace glossator::ui {

class TFRM_Glossator;

// After a save refused for characters the file cannot hold: the message is
// selected in the grids (every status shown when the filter hides it) and the
// first of them is selected in the memo, or in the header field that holds
// it. Any other error leaves the window as it is.
void GoToRefusedText(TFRM_Glossator& window, const std::exception& error);

}  // namespace glossator::ui
