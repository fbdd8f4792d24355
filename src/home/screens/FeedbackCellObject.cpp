/*
 * Pairs a feedback model with the cell class that shows it: the public constructor picks
 * FeedbackCell, while a subclass passes its own class through the protected one and shares the
 * same storage.
 */
#include "home/screens/FeedbackCellObject.h"

#include "home/data/FeedbackModel.h"
#include "home/screens/FeedbackCell.h"

FeedbackCellObject::FeedbackCellObject(std::shared_ptr<FeedbackModel> feedback)
    : FeedbackCellObject(KWCellClass::of<FeedbackCell>(), std::move(feedback))
{
}

FeedbackCellObject::FeedbackCellObject(const KWCellClass &cellClass, std::shared_ptr<FeedbackModel> feedback)
    : KWCellObject(cellClass)
    , m_feedback(std::move(feedback))
{
}

FeedbackCellObject::~FeedbackCellObject() = default;

std::shared_ptr<FeedbackCellObject> FeedbackCellObject::objectWithFeedback(std::shared_ptr<FeedbackModel> feedback)
{
    return std::make_shared<FeedbackCellObject>(std::move(feedback));
}
