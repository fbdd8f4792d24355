#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"

#include <functional>

// What the app core asks of the course manager, which comes with the course subsystem. Until
// that subsystem fills them, the hooks are empty and the calls do nothing (answering NO or
// nothing).
struct CourseHooks
{
    using CourseSuccess = std::function<void(const ModelPtr &course)>;
    using CourseError = std::function<void(const ErrorInfoPtr &error)>;

    // A course download is running.
    std::function<bool()> isDownloading;
    // Pauses every course download; whether there were any.
    std::function<bool()> pauseAllCourse;
    std::function<void()> resumeAllCourse;
    // The user's switch: download automatically on Wi-Fi.
    std::function<bool()> wifiAutoDownload;
    // Stores the switch in the user's course state.
    std::function<void(bool)> setWifiAutoDownload;
    // The courses of the downloading list that are actively downloading now.
    std::function<ModelList()> activelyDownloadingCourses;
    std::function<void(const ModelPtr &course)> resumeCourse;
    // The course with that id: the downloaded one, or the service's detail.
    std::function<void(const QString &courseId, CourseSuccess onSucc, CourseError onError)> fetchCourseInfoWithId;
    // Makes the background download session (once) and loads the user's course state.
    std::function<void()> setupDownloadService;
    std::function<void()> loadUserData;

    static CourseHooks &shared();

    // The calls, safe on empty hooks.
    bool callIsDownloading() const { return isDownloading && isDownloading(); }
    bool callPauseAllCourse() const { return pauseAllCourse && pauseAllCourse(); }
    bool callWifiAutoDownload() const { return wifiAutoDownload && wifiAutoDownload(); }
};
