// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/photo/HostilePhotos.h"

#include <turbojpeg.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <utility>

namespace {

// Writes the low Bytes bytes of Value, most significant first; for example 30000 with Bytes 2
// gives 0x75 then 0x30.
std::string BigEndian(uint32_t Value, int Bytes) {
    std::string Out;
    for (int K = Bytes - 1; K >= 0; --K) Out += char(Value >> (8 * K) & 0xFF);
    return Out;
}

// A zlib stream fed a row at a time, so that a stream of gigabytes of zeros costs only its output.
class TDeflated {
  public:
    // Level 9, the strongest, so long runs of zeros shrink as far as zlib can take them.
    TDeflated() { deflateInit(&Z_, 9); }
    ~TDeflated() { deflateEnd(&Z_); }
    TDeflated(const TDeflated&) = delete;
    TDeflated& operator=(const TDeflated&) = delete;

    void Add(const std::string& Row) { Feed(Row, Z_NO_FLUSH); }
    // Call once, after the last Add: Z_FINISH flushes what deflate still holds and ends the
    // stream, and Out_ is moved out.
    std::string Finish() {
        Feed({}, Z_FINISH);
        return std::move(Out_);
    }

  private:
    // Drains deflate in 64 KiB pieces. A chunk filled to the end (avail_out 0) may mean more
    // output waits, so the loop runs again. A chunk left partly empty means the input is taken
    // and, with Z_FINISH, the stream is ended.
    void Feed(const std::string& Row, int Flush) {
        // zlib's next_in is not const, but deflate only reads through it.
        Z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Row.data()));
        Z_.avail_in = uInt(Row.size());
        do {
            Z_.next_out = reinterpret_cast<Bytef*>(Chunk_.data());
            Z_.avail_out = uInt(Chunk_.size());
            deflate(&Z_, Flush);
            Out_.append(Chunk_.data(), Chunk_.size() - Z_.avail_out);
        } while (Z_.avail_out == 0);
    }

    z_stream Z_{};
    std::string Chunk_ = std::string(1 << 16, '\0');
    std::string Out_;
};

// The zlib stream of Rows rows of Bytes zero bytes each behind a filter byte of 0.
std::string ZeroRows(uint64_t Rows, uint64_t Bytes) {
    TDeflated Z;
    // A PNG scanline is its filter byte (0, no filter) followed by Bytes data bytes, hence Bytes +
    // 1.
    const std::string Row(size_t(Bytes + 1), '\0');
    for (uint64_t Y = 0; Y < Rows; ++Y) Z.Add(Row);
    return Z.Finish();
}

// The rows of an Adam7 image of 1-bit gray, pass by pass.
std::string InterlacedZeroRows(uint32_t Width, uint32_t Height) {
    // Each pass's first column and row and their steps.
    const uint32_t X0[] = {0, 4, 0, 2, 0, 1, 0}, DX[] = {8, 8, 4, 4, 2, 2, 1};
    const uint32_t Y0[] = {0, 0, 4, 0, 2, 0, 1}, DY[] = {8, 8, 8, 4, 4, 2, 2};
    TDeflated Z;
    for (int Pass = 0; Pass < 7; ++Pass) {
        // Ceiling division of the pixels from the pass's start onward. For width 31000 and the
        // second pass (start 4, step 8), (31000 - 4 + 7) / 8 = 3875 columns.
        const uint64_t Columns = (Width - X0[Pass] + DX[Pass] - 1) / DX[Pass];
        const uint64_t Rows = (Height - Y0[Pass] + DY[Pass] - 1) / DY[Pass];
        // At 1 bit a pixel a row holds (Columns + 7) / 8 bytes plus the filter byte: 3875 columns
        // make 485 + 1.
        const std::string Row(size_t((Columns + 7) / 8 + 1), '\0');
        for (uint64_t Y = 0; Y < Rows; ++Y) Z.Add(Row);
    }
    return Z.Finish();
}

// A small JPEG of flat gray, progressive or not.
std::string SmallJpeg(bool Progressive) {
    // Flat mid-grey in one channel keeps the encoded file tiny; only its headers are used.
    const std::vector<unsigned char> Gray(64 * 64, 128);
    tjhandle Handle = tjInitCompress();
    unsigned char* Out = nullptr;
    unsigned long Size = 0;
    // A pitch of 0 means rows packed at width times pixel size; quality 90, gray sampling.
    tjCompress2(Handle, Gray.data(), 64, 0, 64, TJPF_GRAY, &Out, &Size, TJSAMP_GRAY, 90,
                Progressive ? TJFLAG_PROGRESSIVE : 0);
    std::string Bytes(reinterpret_cast<char*>(Out), Size);
    tjFree(Out);
    tjDestroy(Handle);
    return Bytes;
}

}  // namespace

// After the signature, each chunk is its data length (4 bytes, big-endian, type not counted), its
// type, its data, then CRC-32 over type and data.
std::string PngFromChunks(const std::vector<std::pair<std::string, std::string>>& Chunks) {
    std::string Png = "\x89PNG\r\n\x1A\n";
    for (const auto& [Type, Data] : Chunks) {
        const std::string Body = Type + Data;
        const auto Crc =
            uint32_t(crc32(0, reinterpret_cast<const Bytef*>(Body.data()), uInt(Body.size())));
        Png += BigEndian(uint32_t(Data.size()), 4) + Body + BigEndian(Crc, 4);
    }
    return Png;
}

// The 13 bytes of IHDR: width, height, bit depth (1 gray, 8 colour), colour type (0 gray, 2
// truecolour), compression and filter method 0, then interlace 0 or 1.
std::string PngHeader(uint32_t Width, uint32_t Height, bool Interlaced, bool Colour) {
    return BigEndian(Width, 4) + BigEndian(Height, 4) + char(Colour ? 8 : 1) +
           char(Colour ? 2 : 0) + '\0' + '\0' + char(Interlaced ? 1 : 0);
}

std::string JpegHeaderOnly(bool Progressive, uint32_t Width, uint32_t Height, int Scans) {
    std::string Jpeg = SmallJpeg(Progressive);
    const size_t Frame = Jpeg.find(Progressive ? "\xFF\xC2" : "\xFF\xC0");
    // Five bytes past the frame marker skip the marker, segment length and precision, landing on
    // height then width, two bytes each.
    Jpeg.replace(Frame + 5, 4, BigEndian(Height, 2) + BigEndian(Width, 2));
    const size_t Scan = Jpeg.find("\xFF\xDA");
    // The scan header's length counts its own two bytes but not the marker, so the header spans 2
    // + Length bytes from Scan.
    const size_t Length = uint8_t(Jpeg[Scan + 2]) << 8 | uint8_t(Jpeg[Scan + 3]);
    const std::string ScanHeader = Jpeg.substr(Scan, 2 + Length);
    // Everything from the first scan on, coded data included, is dropped; the header is then
    // appended Scans times in all.
    Jpeg.resize(Scan);
    for (int K = 0; K < Scans; ++K) Jpeg += ScanHeader;
    return Jpeg + "\xFF\xD9";
}

std::vector<THostilePhoto> HostilePhotos() {
    std::vector<THostilePhoto> Photos;
    // The data holds all 30000 rows of 3750 bytes for the full first header before the second
    // header claims 100 x 100.
    Photos.push_back({"second-header.png",
                      PngFromChunks({{"IHDR", PngHeader(30000, 30000)},
                                     {"IDAT", ZeroRows(30000, 30000 / 8)},
                                     {"IHDR", PngHeader(100, 100)},
                                     {"IEND", ""}}),
                      "30000 x 30000 pixels from a file of only"});
    Photos.push_back({"interlaced.png",
                      PngFromChunks({{"IHDR", PngHeader(31000, 31000, true)},
                                     {"IDAT", InterlacedZeroRows(31000, 31000)},
                                     {"IEND", ""}}),
                      "31000 x 31000 pixels from a file of only"});
    // Each of the 64 rows is 1875000 bytes of zeros, so the deflated stream stays small.
    Photos.push_back({"wide.png",
                      PngFromChunks({{"IHDR", PngHeader(15'000'000, 64)},
                                     {"IDAT", ZeroRows(64, 15'000'000 / 8)},
                                     {"IEND", ""}}),
                      "too large to read: 15000000 x 64 pixels, more than the 1000000 along a "
                      "side"});
    Photos.push_back({"progressive-header.jpg", JpegHeaderOnly(true, 65000, 15000, 1),
                      "too large to read: 65000 x 15000 pixels need"});
    Photos.push_back({"empty-scans.jpg", JpegHeaderOnly(true, 4000, 3000, 5000),
                      "4000 x 3000 pixels from a file of only"});
    Photos.push_back({"baseline-header.jpg", JpegHeaderOnly(false, 65000, 15000, 1),
                      "65000 x 15000 pixels from a file of only"});
    return Photos;
}

std::vector<THostilePhoto> CostliestPhotos() {
    // Fault is null: these are meant to be read. Rows are (11500 + 7) / 8 = 1438 bytes of 1-bit
    // gray, and 8000 x 3 = 24000 bytes of 8-bit truecolour.
    return {{"most-work.png",
             PngFromChunks({{"IHDR", PngHeader(11500, 11500)},
                            {"IDAT", ZeroRows(11500, (11500 + 7) / 8)},
                            {"IEND", ""}}),
             nullptr},
            {"most-pixels.png",
             PngFromChunks({{"IHDR", PngHeader(8000, 8000, false, true)},
                            {"IDAT", ZeroRows(8000, 8000 * 3)},
                            {"IEND", ""}}),
             nullptr}};
}
