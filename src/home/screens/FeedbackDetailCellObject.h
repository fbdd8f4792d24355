#pragma once

#include "home/screens/FeedbackCellObject.h"

// The reply to a feedback as the detail's second row, shown by FeedbackDetailCell.
class FeedbackDetailCellObject : public FeedbackCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedbackDetailCellObject)

public:
    explicit FeedbackDetailCellObject(std::shared_ptr<FeedbackModel> feedback);
    ~FeedbackDetailCellObject() override;

    static std::shared_ptr<FeedbackDetailCellObject> objectWithFeedback(std::shared_ptr<FeedbackModel> feedback);
};
