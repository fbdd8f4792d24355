#pragma once

#include "platform/ui/table/KWCellObject.h"

class FeedbackModel;

// A feedback as the history's row (and the detail's first row), shown by FeedbackCell.
class FeedbackCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedbackCellObject)

public:
    explicit FeedbackCellObject(std::shared_ptr<FeedbackModel> feedback);
    ~FeedbackCellObject() override;

    static std::shared_ptr<FeedbackCellObject> objectWithFeedback(std::shared_ptr<FeedbackModel> feedback);

    const std::shared_ptr<FeedbackModel> &feedback() const { return m_feedback; }

protected:
    FeedbackCellObject(const KWCellClass &cellClass, std::shared_ptr<FeedbackModel> feedback);

private:
    std::shared_ptr<FeedbackModel> m_feedback;
};
