/*
 * Collects the files a course node needs: its own courseware first, then the pictures that
 * practicePictures finds by walking the raw exercise maps through listAt.
 */
#include "course/data/requests/CourseNodeResourceResInfo.h"

LUMORA_REGISTER_MODEL(CourseNodeResourceResInfo)

namespace {

// The elements of a list value; a value that is not a list contributes nothing.
QVariantList listAt(const QVariantMap &object, const QString &key)
{
    const QVariant value = object.value(key);
    // Accepts exactly a QVariantList, so a missing key or a QStringList gives an empty list.
    return value.metaType().id() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

} // namespace

QVariantList CourseNodeResourceResInfo::getResourceList() const
{
    QVariantList files;
    // A null name gets the placeholder below, while an empty but non-null one is kept.
    if (courseware_type != Practice && !courseware_url.isEmpty()) {
        files.append(QVariantMap{
            {QStringLiteral("file_url"), courseware_url},
            {QStringLiteral("file_name"), courseware_name.isNull() ? QStringLiteral("无课件名") : courseware_name},
        });
    }
    return files + practicePictures();
}

QVariantList CourseNodeResourceResInfo::practicePictures() const
{
    QVariantList pictures;
    const QString imgs = QStringLiteral("imgs");
    for (const PracticesModel::Ptr &practice : exercise_data) {
        if (!practice)
            continue;
        for (const QVariant &exercise : practice->exercise_list) {
            const QVariantMap object = exercise.toMap();
            // An exercise with 2 pictures and two options with 1 each adds 4 entries, its own 2
            // first.
            pictures += listAt(object, imgs);
            for (const QVariant &option : listAt(object, QStringLiteral("options")))
                pictures += listAt(option.toMap(), imgs);
        }
    }
    return pictures;
}
