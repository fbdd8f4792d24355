#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

class DevServer;
class QHttpServerRequest;
class QTcpSocket;

// The course packages the development back end serves under training/packages/<name>: zip
// files made at start-up, and files the tests add. Answers Range and If-Range requests,
// streams from disk as fast as the client reads (or at a set rate), counts the bytes each
// request was sent, and fails on demand.
class PackageStore final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PackageStore)

public:
    struct Entry
    {
        QByteArray name;
        QByteArray content;
    };
    // One served request.
    struct Served
    {
        qint64 serial = 0;
        QString name;
        QByteArray range;
        QByteArray ifRange;
        int status = 0;
        qint64 bytesSent = 0;
    };
    // Faults; environment variables set them for a manual run (see installPackages).
    struct Switches
    {
        qint64 bytesPerSecond = 0; // 0: unthrottled
        qint64 dropAfterBytes = -1; // close the connection after this many body bytes
        bool ignoreRange = false;
        int failStatus = 0; // 500, or 404 with an HTML page
    };

    explicit PackageStore(DevServer &server);
    static PackageStore &of(DevServer &server);

    // The address a package is downloaded from.
    QString urlOf(const QString &name) const;
    // The same file as an announcement's attachment on the account service.
    QString accountUrlOf(const QString &name) const;
    // Adds or replaces a file; a replaced file gets a new validator.
    void addFile(const QString &name, const QByteArray &bytes);
    void addZip(const QString &name, const QList<Entry> &entries);
    // A file of `size` pseudo-random bytes, written in pieces (large files for benchmarks).
    void addGenerated(const QString &name, qint64 size);
    QString pathOf(const QString &name) const;
    bool has(const QString &name) const { return m_files.contains(name); }
    // Makes "pack<id>.zip" of each course the sample package again, unless it still is; each
    // package also holds the files of the coursewares its course names (by their names in the
    // package), so that a downloaded course opens every courseware from the device.
    void restoreSamples(const QMap<qint64, QStringList> &courseWareFilesById);
    // Playable samples under the given names, by their kind: a video, an audio, a PDF or a
    // picture; other names are left out.
    static QList<Entry> courseWareEntries(const QStringList &names);
    // The package every course gets at start-up: videos at the top (one named in capitals),
    // one in a subfolder, a PDF, a picture and Chinese names.
    // Course 125's package also holds an 8 MiB lecture.
    static QList<Entry> sampleEntries(qint64 courseId, int version);
    // A small real media file kept with the test fixtures; empty when it is missing.
    static QByteArray mediaSample(const QString &name);
    // A small PNG picture.
    static QByteArray samplePicture();
    static constexpr qint64 kLargeSampleCourse = 125;
    static constexpr qint64 kMediaSampleCourse = 109;

    Switches switches;
    // Stop every transfer now streaming (as a lost network would).
    void dropAll();
    const QList<Served> &served() const { return m_served; }
    qint64 bytesSentFor(const QString &name) const;
    void clearServed() { m_served.clear(); }
    // Answers whose body is still being sent.
    int activeStreams() const { return m_active; }

    // Answers a request under its prefixes on the socket: the status answered, or 0 when the
    // request is not one of its files.
    int handle(const QHttpServerRequest &request, QTcpSocket *socket);

signals:
    // Every answered request once its body is sent or the connection closed.
    void requestEnded(const QString &name);

private:
    struct File
    {
        QString path;
        QByteArray etag;
    };
    QTemporaryDir m_dir;
    QHash<QString, File> m_files;
    QList<Served> m_served;
    int m_generation = 0;
    int m_active = 0;
    qint64 m_nextSerial = 1;
    QHash<QString, QByteArray> m_sampleTags;
    DevServer &m_server;
};
