#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class DimensionItemModel;
class TrainingEvaluateSubmitModel;
class TrainingEvaluateTemplateModel;

// A training class's evaluation: its template and the submission. It keeps nothing.
class TrainingEvaluateManager final
{
public:
    using Error = BaseRequestInfo::ErrorBlock;
    using TemplateSuccess =
        std::function<void(RequestOperation *, const std::shared_ptr<TrainingEvaluateTemplateModel> &)>;
    using SubmitSuccess = std::function<void(RequestOperation *, const std::shared_ptr<TrainingEvaluateSubmitModel> &)>;

    static std::shared_ptr<TrainingEvaluateManager> shareInstance();

    void fetchTrainingEvaluateTemplate(const QString &trainingId, TemplateSuccess onSucc, Error onError);
    // The comment as given and one {content_id, user_score} entry per item, in order; an item
    // without a level sends 0.
    void addTrainingEvaluate(const QString &trainingId, const QString &content,
                             const QList<std::shared_ptr<DimensionItemModel>> &dimensions, SubmitSuccess onSucc,
                             Error onError);
};
