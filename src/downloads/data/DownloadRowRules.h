#pragma once

#include "course/data/records/CourseModel.h"
#include "course/data/requests/CourseUpdateInfoModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class CourseManager;

using CourseUpdateInfoPtr = std::shared_ptr<CourseUpdateInfoModel>;
using CourseUpdateInfoList = QList<CourseUpdateInfoPtr>;

// The rules every download row shares: the state a downloading course shows, the update test
// of a downloaded one, and the sizes the rows write.
namespace DownloadRowRules {

// Row states of a course being downloaded.
enum DownloadingState { Downloading = 2, Paused = 3, Waiting = 7 };

// Paused by the user wins; else waiting while nothing has arrived; else downloading (a system
// pause with progress made shows as downloading).
int downloadingState(const CourseManager &manager, const CourseModel::Ptr &course);
// The same rule from what is known of the downloading copy already.
int downloadingState(bool pausedByUser, float progress);
// The progress of the current user's course tasks by progressKey(), read in one pass: a page
// of many rows must not search the lists once a row. A downloading copy's progress (what
// downloadProgressOfCourse answers) is the entry of the first downloading copy's id and version.
QHash<QString, float> taskProgress();
// `courseKey` is the id's CourseIds::key.
QString progressKey(const QString &courseKey, const QString &version);

// A whole number read from a server or record value: a number, or a text that starts with
// one ("12.3" reads 12). None for anything else (null, lists, objects, booleans, words).
std::optional<qint64> integerOf(const QVariant &value);

// The server has a newer, built package: its version is a greater integer than the local one
// and its package status is not 0. Never without information.
bool needsUpdate(const CourseModel::Ptr &course, const CourseUpdateInfoPtr &info);
// The server no longer offers the course.
bool isInvalid(const CourseUpdateInfoPtr &info);
// The first entry for the course, or none.
CourseUpdateInfoPtr findUpdateInfo(const CourseUpdateInfoList &infos, const QVariant &courseId);

// Bytes as 64-bit numbers; a missing or unreadable size counts 0.
qint64 bytesOf(const QVariant &size);
// What has arrived of a package: the whole size times the progress, in double precision so
// that packages of 2 GiB and more come out right.
qint64 downloadedBytes(qint64 totalSize, float progress);
// Megabytes with one decimal, no unit.
QString megabytes(qint64 bytes);
// The integer value of a course version text.
qint64 versionNumber(const QString &courseVersion);

} // namespace DownloadRowRules
