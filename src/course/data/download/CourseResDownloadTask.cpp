/*
 * Looks up a record's folders by username through its registry, giving a null string when it has
 * no registry.
 */
#include "course/data/download/CourseResDownloadTask.h"

#include "course/data/download/DownloadTaskManager.h"

QString CourseResDownloadTask::fileDir() const
{
    return m_registry ? m_registry->zipDirOfUser(username) : QString();
}

QString CourseResDownloadTask::resumeDataDir() const
{
    return m_registry ? m_registry->resumeDirOfUser(username) : QString();
}
