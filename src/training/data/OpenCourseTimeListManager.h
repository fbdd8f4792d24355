#pragma once

#include "training/data/CourseRecordListManager.h"

#include <QString>

class OpenCourseTimePageReqInfo;

// An open-course list paged by the `item_time` of the last row received, sent back exactly as
// the service wrote it (milliseconds included). After an empty page there is no key, and the
// next page asks from the start.
class OpenCourseTimeListManager : public CourseRecordListManager
{
public:
    // Null until a page brought rows.
    QString lastItemTime;

protected:
    void fetchFirstPage(PageSuccess onSucc, Error onError);
    void fetchNextPage(PageSuccess onSucc, Error onError);
    virtual std::shared_ptr<OpenCourseTimePageReqInfo> makeRequest() const = 0;

    void takePage(BaseRequestInfo &request, const Rows &rows) override;
    void resetKey() override { lastItemTime = QString(); }

private:
    void send(const QString &after, PageSuccess onSucc, Error onError);
};
