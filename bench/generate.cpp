// Writes synthetic language files for the benchmarks:
//   glossator-bench-generate MESSAGES FOLDER [lng|isl|any]...
// FOLDER/reference.EXT and FOLDER/custom.EXT for each kind (default all three),
// plus FOLDER/reference.pot and FOLDER/custom.po with the lng messages.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "synthetic_language_files.h"

using glossator::bench::SyntheticKind;

// Checks every argument before writing anything, so a mistyped kind leaves the folder as it was.
// Bad arguments give exit code 2, a failure while generating or writing gives 1.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MESSAGES FOLDER [lng|isl|any]...\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    const long messages = std::strtol(argv[1], &end, 10);
    // Text after the digits, as in "10k", leaves end short of the terminator. A number too large
    // for long comes back as the largest long and fails the upper bound, which also keeps the cast
    // to int below exact.
    if (*end != '\0' || messages < 0 || messages > 100'000'000) {
        std::fprintf(stderr, "bad number of messages: %s\n", argv[1]);
        return 2;
    }
    const std::string folder = argv[2];
    std::vector<SyntheticKind> kinds;
    for (int i = 3; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "lng")
            kinds.push_back(SyntheticKind::Lng);
        else if (name == "isl")
            kinds.push_back(SyntheticKind::Isl);
        else if (name == "any")
            kinds.push_back(SyntheticKind::Any);
        else {
            std::fprintf(stderr, "unknown kind: %s\n", argv[i]);
            return 2;
        }
    }
    if (kinds.empty())
        kinds = {SyntheticKind::Lng, SyntheticKind::Isl, SyntheticKind::Any};

    try {
        for (const SyntheticKind kind : kinds) {
            // Made inside the loop, so the texts of one kind are freed before the next kind's are
            // built.
            const auto files = glossator::bench::MakeSyntheticFiles(kind, static_cast<int>(messages));
            const std::string extension = glossator::bench::ExtensionOf(kind);
            glossator::bench::WriteWholeFile(folder + "/reference" + extension, files.reference);
            glossator::bench::WriteWholeFile(folder + "/custom" + extension, files.custom);
            // Asking for isl or any alone therefore writes no .pot or .po.
            if (kind == SyntheticKind::Lng) {
                glossator::bench::WriteWholeFile(folder + "/reference.pot", files.pot);
                glossator::bench::WriteWholeFile(folder + "/custom.po", files.po);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
