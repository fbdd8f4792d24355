// Arbitrary bytes as a course package: unpacking never writes outside its target folder,
// never makes a link, and never crashes.
//
// One sandbox serves the whole run, and each input costs little beyond what the unpacker
// itself does: the archive is written with plain system calls into a fresh file (truncating a
// file that still has unwritten data makes the file system flush it first, which once held a
// run to under a hundred inputs a second), and the sandbox is listed and cleared by reading
// its folders straight from the system, without the large buffers that directory streams
// allocate for every folder opened.
#include "course/data/files/PackageUnzipper.h"

#include <QString>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A memory-backed folder where the machine has one, so that the run does not wait on a disk.
fs::path makeSandbox()
{
    for (const char *base : {"/dev/shm", "/tmp"}) {
        std::string pattern = std::string(base) + "/lumora-unpack-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()))
            return fs::path(pattern);
    }
    abort();
}

struct Sandbox
{
    fs::path root = makeSandbox();
    std::string archive = (root / "package.zip").string();
    std::string targetTop = (root / "target").string();
    std::string targetMiddle = targetTop + "/unzip_res";
    std::string target = targetMiddle + "/1_1";
    QString archiveText = QString::fromStdString(archive);
    QString targetText = QString::fromStdString(target);

    ~Sandbox()
    {
        std::error_code error;
        fs::remove_all(root, error);
    }
};

struct Found
{
    std::string path;
    unsigned char type;
};

// Every entry under `folder`, each folder before what it holds; false when a folder cannot be read.
bool listTree(const std::string &folder, std::vector<Found> &found)
{
    alignas(8) static char buffer[16 * 1024];
    std::vector<std::string> pending{folder};
    while (!pending.empty()) {
        const std::string current = std::move(pending.back());
        pending.pop_back();
        const int fd = open(current.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return false;
        for (;;) {
            const long read = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
            if (read < 0) {
                close(fd);
                return false;
            }
            if (read == 0)
                break;
            for (long offset = 0; offset < read;) {
                const auto *entry = reinterpret_cast<const dirent64 *>(buffer + offset);
                offset += entry->d_reclen;
                if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, ".."))
                    continue;
                std::string path = current + '/' + entry->d_name;
                unsigned char type = entry->d_type;
                if (type == DT_UNKNOWN) {
                    struct stat info;
                    if (lstat(path.c_str(), &info) != 0) {
                        close(fd);
                        return false;
                    }
                    type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISLNK(info.st_mode) ? DT_LNK : DT_REG;
                }
                if (type == DT_DIR)
                    pending.push_back(path);
                found.push_back({std::move(path), type});
            }
        }
        close(fd);
    }
    return true;
}

bool inside(const std::string &path, const std::string &folder)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

} // namespace

// The unpacker allocates and frees buffers of tens of KB for every input. With the default
// quarantine of 256 MB each of them lands on fresh pages the kernel must map, and every
// allocation is filled with a marker first; a smaller quarantine still catches a use after
// free within many inputs, at a third of the cost.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16:max_malloc_fill_size=0";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Sandbox sandbox;
    static std::vector<Found> found;
    unlink(sandbox.archive.c_str());
    const int fd = open(sandbox.archive.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        abort();
    for (size_t done = 0; done < size;) {
        const ssize_t wrote = write(fd, data + done, size - done);
        if (wrote <= 0)
            abort();
        done += size_t(wrote);
    }
    close(fd);

    PackageUnzipper::unzip(sandbox.archiveText, sandbox.targetText);

    found.clear();
    if (!listTree(sandbox.root.string(), found))
        abort();
    for (const Found &entry : found) {
        if (entry.type == DT_LNK)
            abort();
        if (entry.path == sandbox.archive || entry.path == sandbox.targetTop || entry.path == sandbox.targetMiddle
            || entry.path == sandbox.target || inside(entry.path, sandbox.target))
            continue;
        abort();
    }
    // Folders come before what they hold, so the tree goes from the end.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (it->path == sandbox.archive)
            continue;
        if ((it->type == DT_DIR ? rmdir(it->path.c_str()) : unlink(it->path.c_str())) != 0)
            abort();
    }
    return 0;
}
