#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::string Failure(const std::string& Target, int Error) {
    return "cannot write " + Target + ": " + std::strerror(Error);
}

// Writes all of Bytes, retrying short writes and interruptions; false with errno set on failure.
bool WriteAll(int Fd, std::string_view Bytes) {
    while (!Bytes.empty()) {
        const ssize_t N = ::write(Fd, Bytes.data(), Bytes.size());
        if (N < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        Bytes.remove_prefix(static_cast<size_t>(N));
    }
    return true;
}

std::string Directory(const std::string& Path) {
    const size_t Slash = Path.rfind('/');
    if (Slash == std::string::npos) return ".";
    if (Slash == 0) return "/";
    return Path.substr(0, Slash);
}

// The mode a newly created file gets: what open(2) would give, or that of the file replaced.
mode_t ModeFor(const std::string& Path) {
    struct stat Existing;
    if (::stat(Path.c_str(), &Existing) == 0 && S_ISREG(Existing.st_mode))
        return Existing.st_mode & 07777;
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    return 0666 & ~Mask;
}

}  // namespace

std::string WriteOutput(const std::string& Path, std::string_view Bytes) {
    if (Path == "-") {
        if (!WriteAll(STDOUT_FILENO, Bytes)) return Failure("to standard output", errno);
        return {};
    }

    const std::string Target = "\"" + Path + "\"";
    std::string Pattern = Directory(Path) + "/.helivar-chart-XXXXXX";
    std::vector<char> Temp(Pattern.begin(), Pattern.end());
    Temp.push_back('\0');
    const int Fd = ::mkstemp(Temp.data());
    if (Fd < 0) return Failure(Target, errno);

    int Error = 0;
    if (!WriteAll(Fd, Bytes) || ::fchmod(Fd, ModeFor(Path)) != 0) Error = errno;
    if (::close(Fd) != 0 && Error == 0) Error = errno;
    if (Error == 0 && ::rename(Temp.data(), Path.c_str()) != 0) Error = errno;
    if (Error != 0) {
        ::unlink(Temp.data());
        return Failure(Target, Error);
    }
    return {};
}
