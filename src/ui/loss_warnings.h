#pragma once

#include <QString>
#include <string>

#include "translation/msg_element.h"

namespace glossator::ui {

// What the window says before a step that could cost a translation its
// messages. Paths are the system's bytes; the texts name the file.

// A reference that holds no message of the kind it was opened as.
QString NoMessagesWarning(const std::string& path, TFileKind fileKind, TIdentifierKind identifierKind);

// A save that would leave the file with far fewer messages than it holds.
QString ShrinkingSaveQuestion(const std::string& path, int messagesInFile, int messagesToWrite);

// A translation whose reading stopped at a NUL byte, as it opens, and
// before a save, which would drop the lines after it.
QString NulWarning(const std::string& path, int linesAfterNul);
QString NulSaveQuestion(const std::string& path, int linesAfterNul);

// A save that would replace what another program wrote since the file was
// read or saved here.
QString ChangedOnDiskQuestion(const std::string& path);

}  // namespace glossator::ui
