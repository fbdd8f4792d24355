#include "training/data/OpenCourseManager.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/RequestErrorPath.h"
#include "core/net/ResponseObject.h"
#include "platform/AppScoped.h"
#include "training/data/OpenCourseModel.h"
#include "training/data/requests/OpenCourseRecommendReqInfo.h"

OpenCourseManager *OpenCourseManager::shareOpenCourseManager()
{
    auto &slot = appScopedSlot<std::unique_ptr<OpenCourseManager>>();
    if (!slot)
        slot = std::make_unique<OpenCourseManager>();
    return slot.get();
}

void OpenCourseManager::fetchOpenCourseRecommend(CoursesSuccess onSucc, Error onError)
{
    auto request = OpenCourseRecommendReqInfo::create();
    request->setSuccBlock([onSucc, onError](RequestOperation *operation, const ResponseObject &answer) {
        if (answer.kind() != ResponseObject::Kind::ModelList) {
            if (onError) {
                auto error = CommonErrorResInfo::create();
                error->message = RequestErrorPath::networkMessage(0);
                onError(operation, error);
            }
            return;
        }
        if (onSucc)
            onSucc(operation, answer.listOf<OpenCourseModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
