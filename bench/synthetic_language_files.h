#pragma once

#include <cstdint>
#include <string>

namespace glossator::bench {

// Synthetic language files for the benchmarks: a reference of N messages and
// a translation of it in which about 90% of the messages are translated, 5%
// still equal the reference, 5% are missing and N/100 extra keys that the
// reference lacks, all in shuffled order. Texts hold accented letters (UTF-8).
enum class SyntheticKind {
    Lng,  // Opera language file: header with Charset utf-8, numeric keys, quoted values, CR LF
    Isl,  // Inno Setup: byte-order mark, [Messages], alphabetic keys, CR LF
    Any,  // plain key=value with numeric keys, LF
};

struct SyntheticFiles {
    std::string reference;
    std::string custom;
    // The same messages as gettext files: msgctxt = key, msgid = reference
    // text, msgstr = translation (only made for Lng).
    std::string pot;
    std::string po;
};

// Deterministic for a given kind, size and seed.
SyntheticFiles MakeSyntheticFiles(SyntheticKind kind, int messages, std::uint64_t seed = 1);

// File name extension of a kind: ".lng", ".isl", ".txt".
const char* ExtensionOf(SyntheticKind kind);

// Writes bytes to path; throws std::runtime_error on failure.
void WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace glossator::bench
