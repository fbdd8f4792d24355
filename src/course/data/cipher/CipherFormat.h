#pragma once

#include <QtGlobal>

// The layout of an enciphered media file: the first kHeadSize bytes XORed with one key byte,
// and a kTrailerSize-byte trailer appended after the data, which starts with the ident and
// says whether the head is currently enciphered. Multi-byte values are little-endian.
namespace CipherFormat {

constexpr qint64 kHeadSize = 32768;
constexpr qint64 kTrailerSize = 1024;
constexpr int kIdentSize = 10;
inline constexpr unsigned char kIdent[kIdentSize] = {'Q', 'Z', 'V', '3', '3', 'g', 'h', 0x96, 0x99, 0xAA};

// Offsets inside the trailer.
constexpr int kFlagOffset = 10;
constexpr int kStateOffset = 11;
constexpr int kLengthOffset = 32;
constexpr int kTypeOffset = 36;
constexpr int kWordOffset = 37;
constexpr int kKeyOffset = 41;
constexpr int kRandomOffset = 42;

inline bool identMatches(const unsigned char *trailer)
{
    for (int i = 0; i < kIdentSize; ++i) {
        if (trailer[i] != kIdent[i])
            return false;
    }
    return true;
}

// A head whose first three bytes are all non-zero. Media files start with the big-endian
// size of their first box, so a plain one never is; an enciphered one is (with a non-zero key).
inline bool isQzvHead(const unsigned char *head3)
{
    return head3[0] != 0 && head3[1] != 0 && head3[2] != 0;
}

// The key that deciphers a head: its first byte when its first three bytes are equal (the
// plain bytes were zero), else the key the trailer recorded.
inline unsigned char keyFor(const unsigned char *head3, unsigned char trailerKey)
{
    return head3[0] == head3[1] && head3[1] == head3[2] ? head3[0] : trailerKey;
}

} // namespace CipherFormat
