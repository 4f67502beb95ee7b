#pragma once

#include <string>
#include <vector>

namespace glossator::ui {

// The files the editor opens from its command line (paths as given, bytes kept).
struct TCommandLineFiles {
    std::string reference;  // empty: none
    std::string custom;     // empty: none
    bool tooMany = false;   // more than two were given: none opens
};

// Two files are the reference and its translation. A single file X is the
// translation of the usual reference of its kind when its folder holds that
// reference and X is not it: Default.isl for an .isl, english.lng for a
// .lng (names and extensions in any letter case), as a file manager hands
// the editor a translation; any other single file is the reference.
TCommandLineFiles FilesToOpen(const std::vector<std::string>& files);

}  // namespace glossator::ui
