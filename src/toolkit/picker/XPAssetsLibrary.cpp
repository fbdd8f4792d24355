/*
 * Turns the pictures folder and its subfolders into albums, one queued request at a time.
 * startNext checks access and has the folders read in the background, scanned asks for the
 * durations of the videos found, and report builds the albums, calls the caller's blocks and ends
 * the job. The job stays first in m_jobs throughout, since report takes its blocks from there. A
 * shared Scan carries the results from step to step, so the background work touches no member of
 * the library.
 */
#include "toolkit/picker/XPAssetsLibrary.h"

#include "platform/AppScoped.h"
#include "platform/Dispatch.h"
#include "platform/controllers/ImagePicker.h"
#include "toolkit/picker/XPThumbnailLoader.h"
#include "toolkit/picker/XPVideoDurationProbe.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>

namespace {

// Read when a job starts, so a change leaves a scan already under way alone.
std::atomic_bool refused{false};

struct FoundFile
{
    XPAsset::Type type = XPAsset::Type::Photo;
    QString path;
    QDateTime date;
    QSize dimensions;
};

struct FoundFolder
{
    XPAssetsGroup::Type type = XPAssetsGroup::SavedPhotos;
    QString name;
    QString path;
    QList<FoundFile> files;
    QImage posterPhoto;
};

// A missing folder passes: the scan then finds nothing and ends as an empty library, not as a
// refusal. Execute permission is asked for because opening a directory's entries needs it, not
// just listing them.
bool readable(const QString &folder)
{
    const QFileInfo info(folder);
    return !info.exists() || (info.isDir() && info.isReadable() && info.isExecutable());
}

QSet<QString> pictureSuffixes()
{
    QSet<QString> suffixes;
    // The formats depend on the installed Qt plugins, so they are asked for at run time. Lower
    // case matches the lookup in readFolder.
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        suffixes.insert(QString::fromLatin1(format).toLower());
    return suffixes;
}

// The pictures and videos of one folder, in name order, with the thumbnail of the newest photo.
const QSet<QString> &suffixesOfPictures()
{
    // Built once and never changed afterwards, so the parallel workers of readFolder can share it
    // without a lock.
    static const QSet<QString> suffixes = pictureSuffixes();
    return suffixes;
}

FoundFolder readFolder(XPAssetsGroup::Type type, const QString &name, const QString &path)
{
    const QSet<QString> &suffixes = suffixesOfPictures();
    FoundFolder folder{type, name, path, {}, {}};
    QDir dir(path);
    QCollator collator;
    // Numeric mode puts IMG_2 before IMG_10, which plain text order would reverse.
    collator.setNumericMode(true);
    QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Readable);
    std::sort(entries.begin(), entries.end(),
              [&](const QFileInfo &a, const QFileInfo &b) { return collator.compare(a.fileName(), b.fileName()) < 0; });
    // Reading the first bytes of every file is most of the work: done on all cores.
    const QList<std::optional<FoundFile>> checked = QtConcurrent::blockingMapped(
        entries, [&suffixes](const QFileInfo &entry) -> std::optional<FoundFile> {
            FoundFile file{XPAsset::Type::Photo, entry.filePath(), entry.lastModified(), {}};
            if (suffixes.contains(entry.suffix().toLower())) {
                // The name says picture; the first bytes must agree.
                QImageReader reader(file.path);
                if (!reader.canRead())
                    return std::nullopt;
                file.dimensions = reader.size();
            } else if (QMimeDatabase().mimeTypeForFile(entry, QMimeDatabase::MatchExtension).name().startsWith(QLatin1String("video/"))) {
                file.type = XPAsset::Type::Video;
            } else {
                return std::nullopt;
            }
            return file;
        });
    // A position in folder.files, not in checked: with a photo, a skipped file and a newer photo
    // it ends as 1, not 2. An index also stays valid when appending moves the elements, as a
    // pointer would not.
    qsizetype newestPhoto = -1;
    for (const std::optional<FoundFile> &file : checked) {
        if (!file)
            continue;
        folder.files.append(*file);
        if (file->type == XPAsset::Type::Photo && (newestPhoto < 0 || file->date > folder.files.at(newestPhoto).date))
            newestPhoto = folder.files.size() - 1;
    }
    if (newestPhoto >= 0) {
        const FoundFile &newest = folder.files.at(newestPhoto);
        const XPAsset poster(XPAsset::Type::Photo, newest.path, newest.date, newest.dimensions, 0);
        // Made during the scan, so the picture is decoded off the main thread.
        folder.posterPhoto = XPThumbnailLoader::makeThumbnail(poster, XPThumbnailLoader::thumbnailPixels());
    }
    return folder;
}

} // namespace

struct XPAssetsLibrary::Scan
{
    unsigned types = 0;
    QString root;
    bool failed = false;
    QList<FoundFolder> folders;
    QHash<QString, std::optional<double>> durations;
};

XPAssetsLibrary::XPAssetsLibrary(QObject *parent)
    : QObject(parent)
    , m_probe(new XPVideoDurationProbe(this))
{
}

XPAssetsLibrary::~XPAssetsLibrary() = default;

XPAssetsLibrary *XPAssetsLibrary::shared()
{
    return appScoped<XPAssetsLibrary>();
}

QString XPAssetsLibrary::folder()
{
    return ImagePicker::photoLibraryFolder();
}

void XPAssetsLibrary::setAccessDenied(bool denied)
{
    refused = denied;
}

bool XPAssetsLibrary::accessDenied()
{
    return refused;
}

QString XPAssetsLibrary::savedPhotosName()
{
    return QStringLiteral("相机胶卷");
}

void XPAssetsLibrary::enumerateGroupsWithTypes(unsigned types, QObject *context, GroupsBlock block,
                                               FailureBlock failure)
{
    // A QPointer is null both when no context was given and when it has been destroyed, so the
    // flag keeps the two apart: only the second silences the blocks.
    m_jobs.append(Job{types, context, context != nullptr, std::move(block), std::move(failure)});
    if (!m_running)
        startNext();
}

void XPAssetsLibrary::startNext()
{
    if (m_jobs.isEmpty()) {
        m_running = false;
        return;
    }
    m_running = true;
    auto scan = std::make_shared<Scan>();
    scan->types = m_jobs.first().types;
    scan->root = folder();
    scan->failed = refused || scan->root.isEmpty() || !readable(scan->root);
    if (scan->failed) {
        // Posted rather than called, so the failure block does not run inside the caller's own
        // request.
        Dispatch::postToMain([self = QPointer<XPAssetsLibrary>(this), scan] {
            if (self)
                self->report(scan);
        });
        return;
    }
    // The worker only passes this pointer on; it is tested back on the main thread.
    QPointer<XPAssetsLibrary> self(this);
    Dispatch::runInBackground([self, scan] {
        const QDir root(scan->root);
        if (root.exists()) {
            if (scan->types & XPAssetsGroup::SavedPhotos)
                scan->folders.append(readFolder(XPAssetsGroup::SavedPhotos, savedPhotosName(), scan->root));
            if (scan->types & XPAssetsGroup::Album) {
                // One level deep: folders inside an album are not read.
                QStringList names = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable | QDir::Executable);
                QCollator collator;
                collator.setNumericMode(true);
                std::sort(names.begin(), names.end(), collator);
                for (const QString &name : names)
                    scan->folders.append(readFolder(XPAssetsGroup::Album, name, root.filePath(name)));
            }
        }
        Dispatch::postToMain([self, scan] {
            if (self)
                self->scanned(scan);
        });
    });
}

void XPAssetsLibrary::scanned(const std::shared_ptr<Scan> &scan)
{
    // One probe request covers the videos of all folders; report looks the durations up by path.
    QStringList videos;
    for (const FoundFolder &found : scan->folders) {
        for (const FoundFile &file : found.files) {
            if (file.type == XPAsset::Type::Video)
                videos.append(file.path);
        }
    }
    if (videos.isEmpty()) {
        report(scan);
        return;
    }
    QPointer<XPAssetsLibrary> self(this);
    m_probe->probe(videos, [self, scan](const XPVideoDurationProbe::Durations &durations) {
        scan->durations = durations;
        if (self)
            self->report(scan);
    });
}

void XPAssetsLibrary::report(const std::shared_ptr<Scan> &scan)
{
    // A copy, because a block may queue another request and so move the elements of m_jobs. Such a
    // request only waits, as m_running is still set.
    const Job job = m_jobs.first();
    // Asked again before each call, since a block may itself destroy the context.
    const auto contextGone = [&job] { return job.guarded && job.context.isNull(); };
    if (scan->failed) {
        if (!contextGone() && job.failure)
            job.failure(QStringLiteral("用户拒绝访问相册"));
        finishJob();
        return;
    }
    bool stop = false;
    for (const FoundFolder &found : scan->folders) {
        QList<XPAssetPtr> assets;
        for (const FoundFile &file : found.files) {
            double duration = 0;
            if (file.type == XPAsset::Type::Video) {
                // A path that is absent and one without a duration both come out empty here, and
                // the video is dropped.
                const std::optional<double> known = scan->durations.value(file.path);
                if (!known)
                    continue;
                duration = *known;
            }
            assets.append(std::make_shared<XPAsset>(file.type, file.path, file.date, file.dimensions, duration));
        }
        // An album left without assets is still reported; a caller that wants none must check the
        // count, as the album list does.
        auto group = std::make_shared<XPAssetsGroup>(found.type, found.name, found.path, assets, found.posterPhoto);
        if (contextGone() || !job.block)
            break;
        job.block(group, &stop);
        if (stop)
            break;
    }
    // The null group marks a complete walk, so a caller that set stop does not get it.
    if (!contextGone() && job.block && !stop)
        job.block(nullptr, &stop);
    finishJob();
}

void XPAssetsLibrary::finishJob()
{
    // The job must go before startNext, which takes whatever is first or, with none left, clears
    // m_running.
    m_jobs.removeFirst();
    startNext();
}
