#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <mutex>

// Enciphers media files in place so that a copied package does not play elsewhere: the first
// 32,768 bytes are XORed with one key byte and a 1,024-byte trailer after the data marks the
// file and says whether its head is enciphered (see CipherFormat). Only the head and the
// trailer are read and written, so a file of any size takes the same short time.
//
// A kill at any moment leaves a file that plays and that the next Encode completes: a plain
// file gets its trailer (synced) before its head changes, the old head stays in a journal
// beside the file until the new one is synced, and a leftover journal is written back before
// the file is next enciphered, deciphered or played. A file counts as enciphered when its
// trailer ident is valid and its head is of QZV type, whatever the trailer's flag says.
//
// The key byte and the random byte come from the C library's random(), unseeded, as files
// made by other copies of this program expect; Decode adopts the key it finds in a head.
class CFileCrypt final
{
public:
    // The durable steps of Encode and Decode, for tests that stop the work between them.
    enum class Step { TrailerAppended, KeyWritten, JournalWritten, HeadWritten, JournalRemoved, FlagWritten };
    // Asked after each step; false stops the work there, as a killed process would.
    using StepHook = std::function<bool(Step)>;

    static CFileCrypt *getInstance();

    // Reads the first three bytes into the head copy (missing bytes count as zero); true when
    // all three are non-zero.
    bool checkIsQZVType(const char *path);
    // Reads the trailer and sets the trailer state; true only when it says deciphered and
    // `mode` is 1.
    bool checkVersion(const char *path, int mode);
    void Encode(const char *path);
    // -1 when the trailer already says deciphered or the file cannot be opened for writing,
    // else 0 (also when nothing was to be done).
    int Decode(const char *path);

    // Whether the last Encode or Decode met a failed open, read, write, sync or close.
    bool lastOperationFailed() const { return m_failed; }
    unsigned char keyByte() const { return m_key; }
    int trailerState() const { return m_nCryType; }
    void setStepHook(StepHook hook) { m_stepHook = std::move(hook); }

private:
    CFileCrypt();
    bool reached(Step step) const { return !m_stepHook || m_stepHook(step); }
    bool encodeOpened(void *file, const char *path);
    bool decodeOpened(void *file, const char *path);
    // Journals `head`, writes it back XORed with `key` and drops the journal, checking each step.
    bool rewriteHead(void *file, const char *path, qint64 fileSize, QByteArray head, unsigned char key);
    bool completeFlag(const char *path);

    std::mutex m_mutex;
    quint32 m_headSize = 32768;
    quint32 m_trailerWord = 256;
    unsigned char m_random = 0;
    unsigned char m_key = 0;
    unsigned char m_headCopy[3] = {0, 0, 0};
    quint32 m_typeWord = 5;
    unsigned char m_flag = 1;
    quint16 m_state = 1;
    // 0 no trailer, 1 trailer says enciphered, 2 trailer says deciphered.
    int m_nCryType = 0;
    bool m_failed = false;
    // The last trailer check could not open the file.
    bool m_unreadable = false;
    StepHook m_stepHook;
};
