#pragma once

#include "course/data/records/CourseWareModel.h"
#include "course/data/requests/PracticesModel.h"

// A node's courseware with the practices attached to it: the node-resource answer, and the
// nodes of the download listing.
class CourseNodeResourceResInfo : public CourseWareModel
{
    Q_GADGET
    LUMORA_MODEL(CourseNodeResourceResInfo)
    Q_PROPERTY(QList<PracticesModel::Ptr> exercise_data MEMBER exercise_data)

public:
    QList<PracticesModel::Ptr> exercise_data;

    // What must be fetched to use the node offline, each entry {file_url, file_name}: the
    // courseware file (never for a practice), then every picture of its exercises and
    // their options.
    QVariantList getResourceList() const;
    // Every picture of its exercises and their options, each entry as the service sent it
    // ({file_url, file_name}), in order.
    QVariantList practicePictures() const;
};
