#pragma once

#include <QString>

namespace glossator::ui {

// Why a translation just opened is already unsaved: its merge added messages
// from the reference or removed some, which only a save writes to the file.
// Empty when neither count is above 0.
QString MergeNotice(int inserted, int deleted);

}  // namespace glossator::ui
