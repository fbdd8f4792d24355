#pragma once

#include "toolkit/container/KvTabBarController.h"

#include <QString>

// One course type on two tabs: its hottest courses, then its newest.
class CourseCategoryTabController final : public KvTabBarController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCategoryTabController)

public:
    explicit CourseCategoryTabController(const QString &courseTypeCode, QObject *parent = nullptr);
    ~CourseCategoryTabController() override;

    static CourseCategoryTabController *initWithCourseTypeCode(const QString &courseTypeCode)
    {
        return new CourseCategoryTabController(courseTypeCode);
    }

    QString courseTypeCode() const { return m_courseTypeCode; }
    // The page title; set by the opener before the page is shown.
    QString courseTypeName;

protected:
    void viewDidLoad() override;

private:
    QString m_courseTypeCode;
};
