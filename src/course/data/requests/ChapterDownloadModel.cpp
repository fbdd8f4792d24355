/*
 * Reads a chapter's nodes as node resources rather than plain coursewares, then gathers their
 * files into one flat list.
 */
#include "course/data/requests/ChapterDownloadModel.h"

#include "core/model/JRNJSONAdapter.h"
#include "course/data/requests/CourseNodeResourceResInfo.h"

#include <QJsonArray>

LUMORA_REGISTER_MODEL(ChapterDownloadModel)

ValueTransformer ChapterDownloadModel::JSONTransformerForKey(const QString &key) const
{
    // Other keys keep the parent's conversion; dropping this call would lose it.
    if (key != QLatin1String("chapter_node_list"))
        return ChapterModel::JSONTransformerForKey(key);
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        // Anything but a JSON array yields an invalid value instead of a list.
        if (value.metaType().id() != QMetaType::QJsonArray)
            return {};
        return QVariant::fromValue(
            JRNJSONAdapter::modelsOfClass(ModelClass::of<CourseNodeResourceResInfo>(), value.toJsonArray()));
    };
    return transformer;
}

QVariantList ChapterDownloadModel::getResourceList() const
{
    QVariantList files;
    for (const CourseWareModel::Ptr &node : chapter_node_list) {
        // The list is typed by the base class, so the cast finds the resources; null and other
        // nodes are skipped.
        if (const auto resource = std::dynamic_pointer_cast<CourseNodeResourceResInfo>(node))
            files += resource->getResourceList();
    }
    return files;
}
