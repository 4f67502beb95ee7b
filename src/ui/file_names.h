#pragma once

#include <QString>
#include <string>
#include <vector>

namespace glossator::ui {

// File names are the system's bytes. Qt holds them as text decoded from
// UTF-8, where a byte that is not part of UTF-8 turns into U+FFFD and cannot
// be encoded back; so the window keeps the bytes and decodes them for display only.

// The name as shown (U+FFFD for each byte that is not UTF-8).
QString ShownFileName(const std::string& path);

// The bytes of a name chosen in a file dialog. A part of the path that,
// encoded, names nothing takes the bytes of the one entry of its folder that
// is shown as it; with two or more such entries the choice is ambiguous and
// this throws.
std::string ChosenFileName(const QString& name);

// The path made absolute against the working folder, "." and ".." taken out;
// the bytes stay as they are.
std::string AbsoluteFileName(const std::string& path);

// Each path as briefly as it can be told from the others: its file name,
// with as many of its folders above as it takes ("now/Default.isl" beside
// "old/Default.isl"); the same path is always named alike.
std::vector<QString> DistinctNames(const std::vector<std::string>& paths);

}  // namespace glossator::ui
