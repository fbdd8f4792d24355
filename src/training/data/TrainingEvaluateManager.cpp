/*
 * Fetches a class's evaluation template and submits the filled-in evaluation. Each call builds its
 * own request, turns the answer into a model and passes it to the caller's callback; no state is
 * shared between calls.
 */
#include "training/data/TrainingEvaluateManager.h"

#include "core/net/ResponseObject.h"
#include "course/data/records/EvaluationDetailModel.h"
#include "training/data/SharedManager.h"
#include "training/data/TrainingEvaluateSubmitModel.h"
#include "training/data/TrainingEvaluateTemplateModel.h"
#include "training/data/requests/TrainingEvaluateSubmitReqInfo.h"
#include "training/data/requests/TrainingEvaluateTemplateReqInfo.h"

std::shared_ptr<TrainingEvaluateManager> TrainingEvaluateManager::shareInstance()
{
    // Lives in the application-scoped slot, so it is freed with the application object and not at
    // static destruction.
    return sharedManager<TrainingEvaluateManager>();
}

void TrainingEvaluateManager::fetchTrainingEvaluateTemplate(const QString &trainingId, TemplateSuccess onSucc,
                                                            Error onError)
{
    auto request = TrainingEvaluateTemplateReqInfo::create();
    request->training_id = trainingId;
    // Captures the callback alone, not the manager, so the answer is delivered even if the shared
    // instance has been dropped meanwhile.
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.as<TrainingEvaluateTemplateModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void TrainingEvaluateManager::addTrainingEvaluate(const QString &trainingId, const QString &content,
                                                  const QList<DimensionItemModel::Ptr> &dimensions,
                                                  SubmitSuccess onSucc, Error onError)
{
    auto request = TrainingEvaluateSubmitReqInfo::create();
    request->training_id = trainingId;
    request->evaluation_content = content;
    // Null items are skipped, so the list sent can be shorter than the one given. Each other item
    // is turned into an evaluation entry and appended as its set fields, which keeps the given
    // order.
    for (const DimensionItemModel::Ptr &item : dimensions)
        if (item)
            request->evaluation_detail.append(EvaluationDetailModel::ofItem(*item)->setFields());
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.as<TrainingEvaluateSubmitModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
