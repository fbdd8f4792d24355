/*
 * Pairs a footprint with MessageCommonCell, the cell class that shows it; objectWithTrackModel is
 * a shorthand that returns the row already shared.
 */
#include "qa/screens/TrackCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/MessageCommonCell.h"

TrackCellObject::TrackCellObject(const PersonalTrackModel::Ptr &track)
    : KWCellObject(KWCellClass::of<MessageCommonCell>())
    , track(track)
{
}

TrackCellObject::~TrackCellObject() = default;

std::shared_ptr<TrackCellObject> TrackCellObject::objectWithTrackModel(const PersonalTrackModel::Ptr &track)
{
    return std::make_shared<TrackCellObject>(track);
}
