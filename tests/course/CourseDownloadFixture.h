#pragma once

#include "CourseFixture.h"

#include "endpoints/PackageStore.h"

#include <QObject>
#include <QStringList>

#include <functional>

// A download test: a fresh local database, download engine and package switches; banners,
// messages and prompts are noted in `events` instead of shown; the user is on Wi-Fi.
class CourseDownloadTest : public CourseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    PackageStore &packages();
    // The engine as the app sets it up at the main scene.
    void setupEngine();
    // Ends the engine where it is, as a killed process would, and makes it again from the
    // records on disk; answers the manager made afresh from the saved archive.
    std::shared_ptr<CourseManager> restartEngine(bool save = true);
    CourseModel::Ptr courseWithId(qint64 id, qint64 packStatus = 1);
    QString unzipDir(qint64 id, const QString &version) const;
    QString zipPath(qint64 id, const QString &version) const;
    QString resumePath(qint64 id, const QString &version) const;
    // Notices of this name seen since SetUp.
    int notices(const QString &name) const;

    struct Prompt
    {
        QString message, cancel, other;
        std::function<void()> onCancel, onOther;
    };
    QStringList events;
    QList<Prompt> prompts;
    QStringList noticeLog;
    QObject noticeReceiver;
};
