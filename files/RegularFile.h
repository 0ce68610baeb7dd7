// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a data file that must be a regular file. The open never waits: a named pipe with no
// writer or a device is refused at once, instead of holding the program until something writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

// The reason given for a pipe, a device, a socket or a directory.
inline constexpr const char* NotARegularFile = "not a regular file";

// Appends up to MaxBytes bytes from Fd's position to its end to Bytes, a read the system
// interrupts taken up again; the system's error number of a failed read, else 0.
int ReadToEnd(int Fd, std::string& Bytes, size_t MaxBytes);

// A descriptor open for reading on a regular file, closed when it goes.
class TRegularFile {
  public:
    // Opens Path; on failure Fd() is -1 and Problem() says why: NotARegularFile, or the
    // system's reason ("No such file or directory").
    explicit TRegularFile(const std::string& Path);
    ~TRegularFile();
    TRegularFile(const TRegularFile&) = delete;
    TRegularFile& operator=(const TRegularFile&) = delete;

    int Fd() const { return Fd_; }
    const std::string& Problem() const { return Problem_; }
    // The system's error number of a failed open, 0 for a file that is not regular.
    int Error() const { return Error_; }

    // Up to MaxBytes bytes from the current position to the end into Bytes; false with Problem()
    // set to the system's reason when a read fails.
    bool ReadAll(std::string& Bytes, size_t MaxBytes = std::numeric_limits<size_t>::max());
    // Appends the Length bytes at Offset to Bytes, leaving the position as it is; false when a
    // read fails (Problem() says why) or the file ends before them.
    bool ReadAt(uint64_t Offset, size_t Length, std::string& Bytes);
    // The file's size when it was opened.
    uint64_t Size() const { return Size_; }

  private:
    int Fd_ = -1;
    int Error_ = 0;
    uint64_t Size_ = 0;
    std::string Problem_;
};
