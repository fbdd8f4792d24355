#pragma once

#include "course/data/records/ChapterModel.h"

// A chapter of the download listing: its nodes are node resources
// (CourseNodeResourceResInfo), carrying the practices and their pictures.
class ChapterDownloadModel : public ChapterModel
{
    Q_GADGET
    LUMORA_MODEL(ChapterDownloadModel)

public:
    ValueTransformer JSONTransformerForKey(const QString &key) const override;

    // The files of every node, in order.
    QVariantList getResourceList() const;
};
