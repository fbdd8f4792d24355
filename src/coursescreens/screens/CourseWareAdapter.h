#pragma once

#include "coursescreens/screens/CourseWareReaderDelegate.h"
#include "platform/GuardedRef.h"

#include <memory>

class CourseWareModel;

// The courseware being read and who hears of it, kept together; it does nothing by itself.
class CourseWareAdapter final
{
public:
    explicit CourseWareAdapter(std::shared_ptr<CourseWareModel> currentCourseWare = {})
        : m_currentCourseWare(std::move(currentCourseWare))
    {
    }

    std::shared_ptr<CourseWareModel> currentCourseWare() const { return m_currentCourseWare; }
    CourseWareReaderDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CourseWareReaderDelegate *delegate) { m_delegate.reset(delegate); }

private:
    std::shared_ptr<CourseWareModel> m_currentCourseWare;
    GuardedRef<CourseWareReaderDelegate> m_delegate;
};
