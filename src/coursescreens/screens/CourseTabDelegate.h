#pragma once

#include <QtGlobal>

class CourseTab;

// Told when a tab of a course's three-tab view was chosen.
class CourseTabDelegate
{
public:
    virtual ~CourseTabDelegate() = default;
    virtual void courseTab(CourseTab *tab, qint64 didSelectedIndex)
    {
        Q_UNUSED(tab);
        Q_UNUSED(didSelectedIndex);
    }
};
