#pragma once

#include "toolkit/picker/XPAssetsGroup.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class XPVideoDurationProbe;

// The photo library: the pictures folder (the saved photos) and each of its subfolders (an
// album). Photos are the files that read as pictures; videos are the files of a video type
// whose duration the media back end can read. Everything else is left out.
//
// Enumerations run one after another in the order asked: the folders are read off the main
// thread, then every album of the asked types is reported on the main thread, then the end
// (a null album). A folder that cannot be read, or the refusal switch, fails the enumeration
// instead.
class XPAssetsLibrary final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XPAssetsLibrary)

public:
    using GroupsBlock = std::function<void(const XPAssetsGroupPtr &group, bool *stop)>;
    using FailureBlock = std::function<void(const QString &error)>;

    explicit XPAssetsLibrary(QObject *parent = nullptr);
    ~XPAssetsLibrary() override;

    // Made on first use and kept for the life of the application.
    static XPAssetsLibrary *shared();

    // The pictures folder, as the single-picture picker chooses it.
    static QString folder();
    // The user's refusal of access, as a switch for tests.
    static void setAccessDenied(bool denied);
    static bool accessDenied();

    // `types` are XPAssetsGroup::Type bits. The blocks run while `context` lives.
    void enumerateGroupsWithTypes(unsigned types, QObject *context, GroupsBlock block, FailureBlock failure);

    // The album name of the pictures folder itself.
    static QString savedPhotosName();

private:
    struct Job
    {
        unsigned types = 0;
        QPointer<QObject> context;
        bool guarded = false;
        GroupsBlock block;
        FailureBlock failure;
    };
    struct Scan;

    void startNext();
    void scanned(const std::shared_ptr<Scan> &scan);
    void report(const std::shared_ptr<Scan> &scan);
    void finishJob();

    QList<Job> m_jobs;
    bool m_running = false;
    XPVideoDurationProbe *m_probe = nullptr;
};
