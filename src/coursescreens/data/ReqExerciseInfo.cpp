/*
 * Asks the training server for practice state. It is a POST, and its null response class leaves
 * the answer without a model.
 */
#include "coursescreens/data/ReqExerciseInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

ReqExerciseInfo::ReqExerciseInfo() = default;

QString ReqExerciseInfo::requestPath() const
{
    return QStringLiteral("studyTask/practice/getExerciseInfo");
}

const ModelClass *ReqExerciseInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *ReqExerciseInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
