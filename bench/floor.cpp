// The least work an update does, as a yardstick for bench/compare:
//   glossator-bench-floor REFERENCE CUSTOM OUT
// reads both files into fresh memory, writes as many bytes as the custom file
// has to OUT and flushes them to disk, as glossator-cli update does.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

struct Buffer {
    char* data = nullptr;
    std::size_t size = 0;
};

bool Fail(const char* what, const char* path)
{
    std::fprintf(stderr, "glossator-bench-floor: %s %s: %s\n", what, path, std::strerror(errno));
    return false;
}

// Anonymous memory as a large allocation gets it; huge pages where the kernel
// grants them, so the floor does not pay for page faults an allocator avoids.
bool ReadWhole(const char* path, Buffer& buffer)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fail("cannot open", path);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Fail("cannot stat", path);
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    const std::size_t mapped = (size + kHugePage - 1) / kHugePage * kHugePage;
    if (mapped > 0) {
        void* memory = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return Fail("cannot map memory for", path);
#ifdef MADV_HUGEPAGE
        ::madvise(memory, mapped, MADV_HUGEPAGE);  // refused without THP: fine
#endif
        buffer.data = static_cast<char*>(memory);
    }
    // read() copies every byte, as the editor's own reading does.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer.data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Fail("cannot read", path);
        done += static_cast<std::size_t>(n);
    }
    buffer.size = size;
    ::close(fd);
    return true;
}

bool WriteAndSync(const char* path, const Buffer& buffer)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return Fail("cannot create", path);
    std::size_t done = 0;
    while (done < buffer.size) {
        const ssize_t n = ::write(fd, buffer.data + done, buffer.size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Fail("cannot write", path);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        return Fail("cannot flush", path);
    if (::close(fd) != 0)
        return Fail("cannot close", path);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s REFERENCE CUSTOM OUT\n", argv[0]);
        return 2;
    }
    Buffer reference;
    Buffer custom;
    if (!ReadWhole(argv[1], reference) || !ReadWhole(argv[2], custom) || !WriteAndSync(argv[3], custom))
        return 1;
    return 0;
}
