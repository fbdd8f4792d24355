/*
 * Declares the row object that carries a footprint to its table cell.
 */
#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "qa/data/PersonalTrackModel.h"

// One footprint of a user.
class TrackCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackCellObject)

public:
    explicit TrackCellObject(const PersonalTrackModel::Ptr &track);
    ~TrackCellObject() override;
    static std::shared_ptr<TrackCellObject> objectWithTrackModel(const PersonalTrackModel::Ptr &track);

    // The constructor stores the pointer unchecked, so a null track stays null here.
    PersonalTrackModel::Ptr track;
};
