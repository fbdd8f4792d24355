#pragma once

#include <memory>

class TrainingSignItemView;
class TrainingSignModel;

// Told when a page's slot changed its state after a sign-in.
class TrainingSignItemViewDelegate
{
public:
    virtual ~TrainingSignItemViewDelegate() = default;
    virtual void trainingSignItemViewDidChangeStatusOfSign(TrainingSignItemView *view,
                                                           const std::shared_ptr<TrainingSignModel> &sign) = 0;
};
