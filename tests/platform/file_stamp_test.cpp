/*
 * One test follows a single path through its life, from absent to saved, linked, rewritten in
 * place, replaced and removed, comparing the stamps taken along the way. The steps run in order,
 * since each works on what the one before left on disk.
 */
#include "platform/file_stamp.h"
#include "platform/atomic_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_support.h"

namespace glossator {
namespace {

TEST(FileStamp, TellsTheFileInPlaceFromOneRewrittenOrReplaced)
{
    testing::TempDir dir;
    const std::string path = dir.File("it.lng");
    EXPECT_FALSE(StampOf(path).exists);

    AtomicFileWriter writer(path);
    writer.Write("1=Uno\n");
    EXPECT_FALSE(writer.Written().exists);
    writer.Commit();
    const FileStamp saved = writer.Written();
    ASSERT_TRUE(saved.exists);
    EXPECT_EQ(StampOf(path), saved);
    EXPECT_EQ(saved.size, 6);

    // A link leads to the same file.
    std::filesystem::create_symlink("it.lng", dir.File("link.lng"));
    EXPECT_EQ(StampOf(dir.File("link.lng")), saved);

    // Written into (another size), and replaced by another save.
    std::ofstream(path, std::ios::binary) << "1=Uno!\n";
    const FileStamp rewritten = StampOf(path);
    EXPECT_NE(rewritten, saved);
    EXPECT_TRUE(rewritten.SameFileAs(saved));
    // The new text is seven bytes, as the rewritten one was, so size alone cannot tell them apart.
    // The save puts another file at the path, which is why SameFileAs now fails.
    WriteFileAtomically(path, "1=Uno?\n");
    EXPECT_NE(StampOf(path), rewritten);
    EXPECT_FALSE(StampOf(path).SameFileAs(rewritten));

    EXPECT_TRUE(StampOf(path).regular);
    EXPECT_FALSE(StampOf(dir.path()).regular);
    std::filesystem::remove(path);
    EXPECT_FALSE(StampOf(path).exists);
    EXPECT_FALSE(StampOf(path).SameFileAs(FileStamp{}));
}

}  // namespace
}  // namespace glossator
