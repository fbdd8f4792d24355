/*
 * Fetches one open course's detail and switches the user's praise for it on or off. The detail
 * request is set up here, while both switches go through OpenCourseCallbacks::sendAboutCourse()
 * and differ only in the descriptor they create.
 */
#include "training/data/OpenCourseDetailManager.h"

#include "core/net/ResponseObject.h"
#include "training/data/OpenCourseDetailModel.h"
#include "training/data/OpenCourseCallbacks.h"
#include "training/data/SharedManager.h"
#include "training/data/requests/OpenCourseAddPraiseReqInfo.h"
#include "training/data/requests/OpenCourseCanclePraiseReqInfo.h"
#include "training/data/requests/OpenCourseDetailReqInfo.h"

std::shared_ptr<OpenCourseDetailManager> OpenCourseDetailManager::shareOpenCourseDetailManager()
{
    return sharedManager<OpenCourseDetailManager>();
}

void OpenCourseDetailManager::fetchOpenCourseDetail(const QString &courseId, DetailSuccess onSucc, Error onError)
{
    auto request = OpenCourseDetailReqInfo::create();
    request->course_id = courseId;
    // Captures only the callback, not the manager, so the answer can be delivered without the
    // manager being kept alive. The answer is read as a detail record only when a callback wants
    // it.
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.as<OpenCourseDetailModel>());
    });
    // Not wrapped by errorIfGiven(), since a wrapper would count as a callback even around an
    // empty one.
    request->setErrorBlock(std::move(onError));
    request->start();
}

void OpenCourseDetailManager::praiseOpenCourse(const QString &courseId, Success onSucc, Error onError)
{
    OpenCourseCallbacks::sendAboutCourse(OpenCourseAddPraiseReqInfo::create(), courseId, std::move(onSucc),
                                         std::move(onError));
}

void OpenCourseDetailManager::deletePraiseOpenCourse(const QString &courseId, Success onSucc, Error onError)
{
    OpenCourseCallbacks::sendAboutCourse(OpenCourseCanclePraiseReqInfo::create(), courseId, std::move(onSucc),
                                         std::move(onError));
}
