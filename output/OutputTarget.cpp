// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/OutputTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

constexpr int MaxLinks = 40;
constexpr long ProcSuperMagic = 0x9fa0;  // PROC_SUPER_MAGIC of <linux/magic.h>

TOutputTarget Unwritable(int Error) {
    return {TTargetKind::Unwritable, {}, {}, -1, Error};
}

TOutputTarget Replace(const std::string& Folder, const std::string& Path) {
    return {TTargetKind::ReplaceFile, Path, Folder};
}

TOutputTarget InPlace(const std::string& Path) {
    return {TTargetKind::WriteInPlace, Path, {}};
}

TOutputTarget Descriptor(int Fd) {
    return {TTargetKind::OwnDescriptor, {}, {}, Fd};
}

std::string DirectoryOf(const std::string& Path) {
    const size_t Slash = Path.rfind('/');
    if (Slash == std::string::npos) return ".";
    if (Slash == 0) return "/";
    return Path.substr(0, Slash);
}

std::string BaseOf(const std::string& Path) {
    const size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

std::optional<long> Number(std::string_view Text) {
    long Value = 0;
    const char* End = Text.data() + Text.size();
    const auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
    if (Text.empty() || Ec != std::errc() || Ptr != End || Value < 0) return std::nullopt;
    return Value;
}

// True for this process's descriptor folder as the kernel shows it once links are resolved:
// /proc/PID/fd (from /proc/self/fd and /dev/fd) or /proc/PID/task/TID/fd (from
// /proc/thread-self/fd).
bool IsOwnDescriptorFolder(std::string_view Dir) {
    constexpr std::string_view Proc = "/proc/";
    if (!Dir.starts_with(Proc) || !Dir.ends_with("/fd")) return false;
    Dir.remove_prefix(Proc.size());
    Dir.remove_suffix(3);
    const std::string_view Pid = Dir.substr(0, Dir.find('/'));
    if (Number(Pid) != long(::getpid())) return false;
    Dir.remove_prefix(Pid.size());
    if (Dir.empty()) return true;
    constexpr std::string_view Task = "/task/";
    return Dir.starts_with(Task) && Number(Dir.substr(Task.size())).has_value();
}

bool OnProcFileSystem(const std::string& Dir) {
    struct statfs Fs;
    return ::statfs(Dir.c_str(), &Fs) == 0 && long(Fs.f_type) == ProcSuperMagic;
}

std::optional<std::string> RealFolder(const std::string& Dir) {
    char* Real = ::realpath(Dir.c_str(), nullptr);
    if (Real == nullptr) return std::nullopt;
    std::string Out = Real;
    std::free(Real);
    return Out;
}

std::optional<std::string> LinkText(const std::string& Path) {
    std::string Text(PATH_MAX, '\0');
    const ssize_t N = ::readlink(Path.c_str(), Text.data(), Text.size());
    if (N < 0) return std::nullopt;
    if (size_t(N) >= Text.size()) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    Text.resize(size_t(N));
    return Text;
}

}  // namespace

TOutputTarget ResolveOutputTarget(const std::string& Name) {
    if (Name == "-") return Descriptor(STDOUT_FILENO);
    if (Name.empty()) return Unwritable(ENOENT);

    std::string Path = Name;
    for (int Links = 0; Links <= MaxLinks; ++Links) {
        const std::optional<std::string> Dir = RealFolder(DirectoryOf(Path));
        if (!Dir) return Unwritable(errno);
        const std::string Base = BaseOf(Path);
        if (IsOwnDescriptorFolder(*Dir)) {
            const std::optional<long> Fd = Number(Base);
            if (!Fd || *Fd > INT_MAX || ::fcntl(int(*Fd), F_GETFD) == -1) return Unwritable(EBADF);
            return Descriptor(int(*Fd));
        }
        const std::string Resolved = (*Dir == "/" ? "" : *Dir) + "/" + Base;

        struct stat Node;
        if (::lstat(Resolved.c_str(), &Node) != 0) {
            if (errno == ENOENT && !Base.empty()) return Replace(*Dir, Resolved);
            return Unwritable(errno);
        }
        if (S_ISLNK(Node.st_mode)) {
            // Another process's descriptor: the kernel knows where it leads, its text does not.
            if (OnProcFileSystem(*Dir)) return InPlace(Resolved);
            const std::optional<std::string> Link = LinkText(Resolved);
            if (!Link) return Unwritable(errno);
            Path = (!Link->empty() && (*Link)[0] == '/') ? *Link : *Dir + "/" + *Link;
            continue;
        }
        if (S_ISDIR(Node.st_mode)) return Unwritable(EISDIR);
        if (S_ISREG(Node.st_mode)) return Replace(*Dir, Resolved);
        return InPlace(Resolved);
    }
    return Unwritable(ELOOP);
}
