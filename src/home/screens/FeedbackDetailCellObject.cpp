/*
 * Reuses the feedback storage of FeedbackCellObject and changes just the cell class, so the same
 * model can appear in a second row drawn by FeedbackDetailCell.
 */
#include "home/screens/FeedbackDetailCellObject.h"

#include "home/data/FeedbackModel.h"
#include "home/screens/FeedbackDetailCell.h"

FeedbackDetailCellObject::FeedbackDetailCellObject(std::shared_ptr<FeedbackModel> feedback)
    : FeedbackCellObject(KWCellClass::of<FeedbackDetailCell>(), std::move(feedback))
{
}

FeedbackDetailCellObject::~FeedbackDetailCellObject() = default;

std::shared_ptr<FeedbackDetailCellObject> FeedbackDetailCellObject::objectWithFeedback(
    std::shared_ptr<FeedbackModel> feedback)
{
    return std::make_shared<FeedbackDetailCellObject>(std::move(feedback));
}
