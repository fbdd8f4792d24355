/*
 * Walks the chapters, their coursewares and the practice pictures of each, then resolves the
 * collected names to files of the package. The work takes two passes because a name shared by
 * several addresses shows up only after all the pictures have been read.
 */
#include "course/data/files/PackagePictureMap.h"

#include "course/data/CourseIds.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/records/CourseModel.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"

#include <QHash>
#include <QSet>

namespace PackagePictureMap {

QVariantMap of(const CourseModel &downloaded)
{
    // The page looks a picture up by its address as trimmed text.
    QHash<QString, QString> nameOfAddress;
    QHash<QString, QSet<QString>> addressesOfName;
    for (const ChapterModel::Ptr &chapter : downloaded.arrCourseChapter) {
        if (!chapter)
            continue;
        for (const CourseWareModel::Ptr &ware : chapter->chapter_node_list) {
            const auto node = std::dynamic_pointer_cast<CourseNodeResourceResInfo>(ware);
            if (!node)
                continue;
            for (const QVariant &picture : node->practicePictures()) {
                const QVariantMap entry = picture.toMap();
                const QString address = entry.value(QStringLiteral("file_url")).toString().trimmed();
                const QString name = entry.value(QStringLiteral("file_name")).toString();
                if (address.isEmpty() || name.isEmpty())
                    continue;
                // The first name seen for an address wins. If A comes as "p.png" and later as
                // "q.png", A maps to "p.png", yet A still counts as a user of "q.png".
                if (!nameOfAddress.contains(address))
                    nameOfAddress.insert(address, name);
                addressesOfName[name].insert(address);
            }
        }
    }
    QVariantMap mapping;
    const QString courseId = CourseIds::text(downloaded.course_id);
    for (auto it = nameOfAddress.cbegin(); it != nameOfAddress.cend(); ++it) {
        // When A and B both use "1.png" the set holds two addresses and both are dropped; A listed
        // twice under that name leaves a set of one and stays.
        if (addressesOfName.value(it.value()).size() > 1)
            continue;
        const QString path = CourseFileManager::packageFilePath(it.value(), courseId, downloaded.course_version);
        if (!path.isEmpty())
            mapping.insert(it.key(), path);
    }
    return mapping;
}

} // namespace PackagePictureMap
