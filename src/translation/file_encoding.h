#pragma once

#include "platform/text_encoding.h"
#include "platform/text_lines.h"
#include "translation/msg_element.h"

namespace glossator {

// How a language file's texts are read, decided by the file itself.
struct FileEncoding {
    TextEncoding encoding = kAnsiEncoding;
    // false for an .isl or "All files" file of ASCII only: it has no encoding
    // of its own, and a translation of it is saved in UTF-8.
    bool ownEncoding = false;
    // A .lng Charset line decided it.
    bool declared = false;
};

// A file in UTF-16 (its mark says so): UTF-16 of that order, whatever its
// kind. .lng: its last Charset line ("utf..." is UTF-8, anything else
// Windows-1252), else its bytes. .isl and "All files": the byte-order mark;
// else well-formed UTF-8 holding a byte above 127; else, for .isl, the code
// page its first LanguageCodePage line names, when the whole content goes
// there and back unchanged; else Windows-1252.
FileEncoding DetectFileEncoding(const TextLines& lines, TFileKind fileKind);

// The code page an .isl file's first LanguageCodePage line names; 0 when
// it has none or the value is no number.
int DeclaredCodePage(const TextLines& lines);

}  // namespace glossator
