#pragma once

#include <QFile>
#include <QIODevice>

// Reads a media file as its plain bytes without changing it on disk, so that a player can
// play an enciphered file in place. Its size leaves out the trailer when the file has a valid
// one; when the file counts as enciphered (valid trailer, head of QZV type) the head is
// deciphered as it is read. Random access; read only. A journal left by a cipher run that
// was stopped is written back when the device opens, so the bytes are the file's own.
class CipheredMediaDevice final : public QIODevice
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CipheredMediaDevice)

public:
    explicit CipheredMediaDevice(const QString &path, QObject *parent = nullptr);
    ~CipheredMediaDevice() override;

    // Only reading is allowed.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_dataSize; }
    bool seek(qint64 pos) override;

    bool isEnciphered() const { return m_headLength > 0; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QFile m_file;
    qint64 m_dataSize = 0;
    qint64 m_headLength = 0;
    unsigned char m_key = 0;
};
