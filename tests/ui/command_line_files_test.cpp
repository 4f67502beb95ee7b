// Which files the editor opens, and as what, from its command line.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"
#include "ui/command_line_files.h"

namespace glossator::ui::testing {
namespace {

// Each case hands FilesToOpen one path. If the folder holds a reference of the same kind, the
// given file comes back as the custom one; otherwise it is itself the reference and custom is
// empty.
TEST(CommandLineFilesTest, ASingleTranslationBesideItsReferenceOpensAsItsTranslation)
{
    glossator::testing::TempDir dir;
    for (const char* folder : {"isl", "lng", "upper", "none", "both", "folder"})
        std::filesystem::create_directory(dir.File(folder));
    // isl/new.isl is left out on purpose: the given file need not exist to be paired with the
    // reference beside it. The same holds for the other given names that are not written here.
    for (const char* file : {"isl/Default.isl", "isl/German.isl", "lng/english.lng", "lng/italiano.lng",
                             "upper/DEFAULT.ISL", "upper/ENGLISH.Lng", "none/German.isl", "both/Default.isl",
                             "both/default.isl"})
        dir.Write(file, "A=a\n");
    // A directory that bears the reference's name must not count as one, so folder/German.isl is
    // expected to open alone, as the reference.
    std::filesystem::create_directory(dir.File("folder/Default.isl"));
    const struct {
        const char* given;
        const char* reference;  // relative to the folder; empty: none
        const char* custom;
    } cases[] = {
        {"isl/German.isl", "isl/Default.isl", "isl/German.isl"},
        {"isl/new.isl", "isl/Default.isl", "isl/new.isl"},  // a new translation
        {"isl/German.ISL", "isl/Default.isl", "isl/German.ISL"},
        {"lng/italiano.lng", "lng/english.lng", "lng/italiano.lng"},
        {"upper/French.isl", "upper/DEFAULT.ISL", "upper/French.isl"},
        {"upper/francais.LNG", "upper/ENGLISH.Lng", "upper/francais.LNG"},
        // The name as written goes first.
        {"both/German.isl", "both/Default.isl", "both/German.isl"},
        // The reference itself, in any letter case, is the reference.
        {"isl/Default.isl", "isl/Default.isl", ""},
        {"upper/default.isl", "upper/default.isl", ""},
        {"lng/english.lng", "lng/english.lng", ""},
        // No reference of the file's kind beside it.
        {"none/German.isl", "none/German.isl", ""},
        {"isl/notes.txt", "isl/notes.txt", ""},
        {"lng/German.isl", "lng/German.isl", ""},
        {"isl/italiano.lng", "isl/italiano.lng", ""},
        {"folder/German.isl", "folder/German.isl", ""},
    };
    for (const auto& c : cases) {
        const TCommandLineFiles files = FilesToOpen({dir.File(c.given)});
        EXPECT_EQ(files.reference, dir.File(c.reference)) << c.given;
        // An empty custom stands for no file, so it is compared with an empty string and not with
        // a path inside the folder.
        EXPECT_EQ(files.custom, *c.custom ? dir.File(c.custom) : std::string()) << c.given;
        EXPECT_FALSE(files.tooMany);
    }
}

TEST(CommandLineFilesTest, TwoFilesAreThePairAndMoreAreTooMany)
{
    // Two files are taken in the order given. No files and three files both give empty names, so
    // only tooMany tells these cases apart.
    const struct {
        std::vector<std::string> given;
        std::string reference;
        std::string custom;
        bool tooMany;
    } cases[] = {
        {{}, "", "", false},
        {{"a.isl", "b.isl"}, "a.isl", "b.isl", false},
        {{"a.isl", "b.isl", "c.isl"}, "", "", true},
    };
    for (const auto& c : cases) {
        const TCommandLineFiles files = FilesToOpen(c.given);
        EXPECT_EQ(files.reference, c.reference);
        EXPECT_EQ(files.custom, c.custom);
        EXPECT_EQ(files.tooMany, c.tooMany);
    }
}

}  // namespace
}  // namespace glossator::ui::testing
