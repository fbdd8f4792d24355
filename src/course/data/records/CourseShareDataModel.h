#pragma once

#include <QHash>
#include <QString>

#include <memory>

// The favourite state of one course, shared by every copy of the course record in the
// process (list rows, the detail, the downloaded copy), so that a switch shows everywhere at
// once. The registry lives for the whole process, across logins, and is never archived.
class CourseShareDataModel final
{
public:
    using Ptr = std::shared_ptr<CourseShareDataModel>;

    bool is_favor = false;

    // Course id key (see CourseIds::key) → its shared state.
    static QHash<QString, Ptr> &shareCoursesInfo();
};
