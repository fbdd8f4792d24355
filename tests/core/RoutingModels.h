/*
 * Two small models, a course and a plan that refers to its course through a Ptr, used by the
 * routing tests.
 */
#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// A course and a learning plan as the routing reads them.
class RoutedCourse : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(RoutedCourse)
    Q_PROPERTY(QString course_id MEMBER course_id)
    Q_PROPERTY(QString course_name MEMBER course_name)

public:
    QString course_id;
    QString course_name;
};

class RoutedPlan : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(RoutedPlan)
    Q_PROPERTY(RoutedCourse::Ptr course MEMBER course)
    Q_PROPERTY(QDateTime fireDate MEMBER fireDate)
    Q_PROPERTY(bool isSynWithServer MEMBER isSynWithServer)

public:
    RoutedCourse::Ptr course;
    QDateTime fireDate;
    // Starts as true, so a test can tell when the router has turned it off.
    bool isSynWithServer = true;
};
